#pragma once
// Controls: components with a place on a parent. A windowed control has a window of its own; a
// graphic control has none and lives on its parent's window, which hands it its mouse clicks.
#include <windows.h>

#include <vector>

#include "canvas.h"
#include "classes.h"

struct TPopupMenu;

// Only these two are needed: a control keeps its bounds, or fills its parent's client area.
enum TAlign { alNone, alClient };

struct TControl : TComponent {
  explicit TControl(TComponent* AOwner) : TComponent(AOwner) {}
  ~TControl() override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // In the parent's client coordinates; for a form, the outer rectangle on the screen.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TControl* Parent() const { return parent_; }
  void SetParent(TControl* AParent);
  HWND Handle() const { return handle_; }
  // The area that child controls are placed in, in the control's own coordinates.
  TRect ClientRect() const;
  // The child control without a window of its own at this client point, or nullptr.
  TControl* GraphicControlAt(int X, int Y) const;
  void Click();

  TAlign Align = alNone;
  TPopupMenu* PopupMenu = nullptr;
  TNotifyEvent OnClick;
  std::vector<TControl*> Controls;  // the children, in the order they were placed

 protected:
  // Takes the bounds from the window after the system moved or sized it.
  void bounds_from_window();

  HWND handle_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;

 private:
  TControl* parent_ = nullptr;
};

// Gives every alClient child of AParent its client area, and so on down.
void AlignControls(TControl* AParent);
