#pragma once
// A timer: raises OnTimer every Interval milliseconds while it is enabled, through a hidden
// message-only window of its own.
#include <windows.h>

#include "classes.h"

struct TTimer : TComponent {
  explicit TTimer(TComponent* AOwner) : TComponent(AOwner) {}
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned Value);
  // Starts the timer once its settings are read: until then it does not run.
  void Loaded();

  TNotifyEvent OnTimer;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void update();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  bool loaded_ = false;
  bool running_ = false;
  HWND window_ = nullptr;
};
