#include "canvas.h"

#include <algorithm>
#include <vector>

#include "bitmap.h"

namespace {

// The canvases that hold a window's device context at the moment.
std::vector<TCanvas*>& window_canvases() {
  static std::vector<TCanvas*> list;
  return list;
}

}  // namespace

COLORREF ColorToRGB(TColor Color) {
  if ((Color & clSystemColor) == clSystemColor) return GetSysColor(static_cast<int>(Color & 0xFF));
  return Color & 0xFFFFFF;
}

TBrush::~TBrush() {
  if (handle_) DeleteObject(handle_);
}

void TBrush::SetColor(TColor Value) {
  if (Value == color_) return;
  color_ = Value;
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

HBRUSH TBrush::Handle() {
  if (!handle_) handle_ = CreateSolidBrush(ColorToRGB(color_));
  return handle_;
}

TCanvas::~TCanvas() { FreeHandle(); }

HDC TCanvas::Handle() {
  if (!handle_ && create_handle) {
    handle_ = create_handle();
    if (handle_ && free_before_messages) window_canvases().push_back(this);
  }
  return handle_;
}

void TCanvas::FreeHandle() {
  if (!handle_) return;
  if (free_before_messages) {
    auto& list = window_canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (free_handle) free_handle(handle_);
  handle_ = nullptr;
}

TRect TCanvas::ClipRect() {
  TRect r{};
  GetClipBox(Handle(), &r);
  return r;
}

void TCanvas::FillRect(const TRect& ARect) { ::FillRect(Handle(), &ARect, Brush.Handle()); }

void TCanvas::StretchDraw(const TRect& ARect, TBitmap* Graphic) {
  if (!Graphic || !Graphic->Handle()) return;
  HDC dc = Handle();
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, ARect.left, ARect.top, ARect.right - ARect.left, ARect.bottom - ARect.top, Graphic->Canvas()->Handle(),
             0, 0, Graphic->Width(), Graphic->Height(), SRCCOPY);
}

void free_window_canvas_handles() {
  auto& list = window_canvases();
  while (!list.empty()) list.back()->FreeHandle();
}
