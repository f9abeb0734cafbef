#pragma once
// A panel: a child window filled with its colour. It draws no bevel and no caption (the loader
// accepts only the settings that say so) and hands the mouse clicks on it to its graphic controls.
#include "canvas.h"
#include "controls.h"

enum TBorderStyle { bsNone, bsSingle, bsSizeable };

struct TPanel : TControl {
  explicit TPanel(TComponent* AOwner) : TControl(AOwner) {}
  ~TPanel() override;

  // Makes the window on the parent's window. A single border is a sunken client edge.
  bool CreateHandle();

  TBorderStyle BorderStyle = bsNone;
  TColor Color = clBtnFace;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);

  TBrush background_;
  TControl* pressed_ = nullptr;  // the graphic control the left button went down on
};
