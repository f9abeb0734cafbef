#pragma once
// A paint box: a graphic control that draws straight on its parent's window through its canvas.
#include "canvas.h"
#include "controls.h"

struct TPaintBox : TControl {
  explicit TPaintBox(TComponent* AOwner);

  // Origin at the paint box's top-left corner, drawing clipped to the paint box.
  TCanvas* Canvas() { return &canvas_; }

 private:
  TCanvas canvas_;
  HWND dc_window_ = nullptr;  // the window whose device context the canvas holds
};
