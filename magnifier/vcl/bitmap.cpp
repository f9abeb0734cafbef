#include "bitmap.h"

namespace {

HBITMAP screen_bitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

TBitmap::TBitmap() {
  canvas_.create_handle = [this] {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc && handle_) dc_default_ = SelectObject(dc, handle_);
    return dc;
  };
  canvas_.free_handle = [this](HDC dc) {
    if (dc_default_) SelectObject(dc, dc_default_);
    dc_default_ = nullptr;
    DeleteDC(dc);
  };
}

TBitmap::~TBitmap() {
  canvas_.FreeHandle();
  if (handle_) DeleteObject(handle_);
}

void TBitmap::SetWidth(int Value) {
  if (Value != width_) replace(screen_bitmap(Value, height_), Value, height_);
}

void TBitmap::SetHeight(int Value) {
  if (Value != height_) replace(screen_bitmap(width_, Value), width_, Value);
}

void TBitmap::SetHandle(HBITMAP Value) {
  BITMAP info{};
  if (Value && GetObjectW(Value, sizeof info, &info) == sizeof info) {
    replace(Value, info.bmWidth, info.bmHeight);
  } else {
    replace(Value, 0, 0);
  }
}

void TBitmap::replace(HBITMAP bitmap, int width, int height) {
  const HBITMAP old = handle_;
  handle_ = bitmap;
  width_ = width;
  height_ = height;
  if (canvas_.HandleAllocated()) {
    HDC dc = canvas_.Handle();
    if (handle_) {
      const HGDIOBJ previous = SelectObject(dc, handle_);
      if (!dc_default_) dc_default_ = previous;
    } else if (dc_default_) {
      SelectObject(dc, dc_default_);
      dc_default_ = nullptr;
    }
  }
  if (old && old != handle_) DeleteObject(old);
}
