#include "paint_box.h"

TPaintBox::TPaintBox(TComponent* AOwner) : TControl(AOwner) {
  canvas_.free_before_messages = true;
  canvas_.create_handle = [this]() -> HDC {
    if (!Parent() || !Parent()->Handle()) return nullptr;
    dc_window_ = Parent()->Handle();
    HDC dc = GetDC(dc_window_);
    if (!dc) return nullptr;
    SetViewportOrgEx(dc, left_, top_, nullptr);
    IntersectClipRect(dc, 0, 0, width_, height_);
    return dc;
  };
  canvas_.free_handle = [this](HDC dc) {
    ReleaseDC(dc_window_, dc);
    dc_window_ = nullptr;
  };
}
