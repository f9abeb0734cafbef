#include "timer.h"

#include "application.h"
#include "window_class.h"

namespace {
constexpr UINT_PTR timer_id = 1;
}

LRESULT CALLBACK TTimer::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TTimer* timer = window_object<TTimer>(window, message, lparam);
  if (timer && message == WM_TIMER && wparam == timer_id) {
    if (timer->OnTimer) timer->OnTimer(timer);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

TTimer::~TTimer() {
  if (window_) DestroyWindow(window_);
}

void TTimer::SetEnabled(bool Value) {
  enabled_ = Value;
  update();
}

void TTimer::SetInterval(unsigned Value) {
  interval_ = Value;
  if (running_) KillTimer(window_, timer_id);
  running_ = false;
  update();
}

void TTimer::Loaded() {
  loaded_ = true;
  update();
}

void TTimer::update() {
  if (!loaded_) return;
  const bool run = enabled_ && interval_ > 0 && OnTimer;
  if (run == running_) return;
  if (!run) {
    KillTimer(window_, timer_id);
    running_ = false;
    return;
  }
  if (!window_ && register_window_class(L"TTimer", procedure))
    window_ = CreateWindowExW(0, L"TTimer", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, HInstance, this);
  running_ = window_ && SetTimer(window_, timer_id, interval_, nullptr) != 0;
}
