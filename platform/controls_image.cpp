// Pictures of image controls: the size they give the control, and drawing them (bitmaps with an alpha
// channel blended from a premultiplied copy, other bitmaps and icons as they are).
#include <windows.h>

#include <cstdint>

#include "controls_record.h"

namespace {

bool icon_size(HICON icon, SIZE& size) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  BITMAP bits{};
  const bool colour = info.hbmColor != nullptr;
  const bool got = GetObjectW(colour ? info.hbmColor : info.hbmMask, sizeof bits, &bits) != 0;
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (!got) return false;
  // A monochrome icon keeps its AND and XOR masks one above the other.
  size = {bits.bmWidth, colour ? bits.bmHeight : bits.bmHeight / 2};
  return true;
}

// A copy with every colour multiplied by its alpha, as the blending function wants it; nullptr when
// the bitmap has no alpha channel (is not a 32-bit DIB section).
HBITMAP premultiplied_copy(HBITMAP bitmap) {
  DIBSECTION dib{};
  if (GetObjectW(bitmap, sizeof dib, &dib) != sizeof dib) return nullptr;
  if (dib.dsBmih.biBitCount != 32 || dib.dsBm.bmWidth <= 0 || dib.dsBm.bmHeight <= 0) return nullptr;
  // Read through the system, top row first, whatever the original's row order.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = dib.dsBm.bmWidth;
  info.bmiHeader.biHeight = -dib.dsBm.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (copy == nullptr) return nullptr;
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(dib.dsBm.bmHeight), bits, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != dib.dsBm.bmHeight) {
    DeleteObject(copy);
    return nullptr;
  }
  auto* pixel = static_cast<std::uint8_t*>(bits);
  const std::size_t count = static_cast<std::size_t>(dib.dsBm.bmWidth) * static_cast<std::size_t>(rows);
  for (std::size_t i = 0; i < count; ++i, pixel += 4) {
    const unsigned alpha = pixel[3];
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
  }
  return copy;
}

// The control's outer size for a client area of the picture's size (a border adds its width).
void take_picture_size(const control_record& record) {
  RECT outer{0, 0, record.picture.size.cx, record.picture.size.cy};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(record.hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(record.hwnd, GWL_EXSTYLE)));
  SetWindowPos(record.hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void draw_bitmap(HDC dc, HBITMAP bitmap, SIZE size, bool blend) {
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;
  HGDIOBJ old = SelectObject(source, bitmap);
  if (blend) {
    const BLENDFUNCTION how{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, 0, 0, size.cx, size.cy, source, 0, 0, size.cx, size.cy, how);
  } else {
    BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace

void image_free_picture(control_picture& picture) {
  if (picture.premultiplied != nullptr) DeleteObject(picture.premultiplied);
  picture = {};
}

void image_set_picture(control_record& record, HANDLE handle) {
  image_free_picture(record.picture);
  if (handle == nullptr) {
    InvalidateRect(record.hwnd, nullptr, TRUE);
    return;
  }
  control_picture picture;
  picture.handle = handle;
  if (GetObjectType(handle) == OBJ_BITMAP) {
    BITMAP bits{};
    if (GetObjectW(handle, sizeof bits, &bits) == 0) return;
    picture.size = {bits.bmWidth, bits.bmHeight < 0 ? -bits.bmHeight : bits.bmHeight};
    picture.premultiplied = premultiplied_copy(static_cast<HBITMAP>(handle));
  } else if (icon_size(static_cast<HICON>(handle), picture.size)) {
    picture.icon = true;
  } else {
    return;  // neither: shown as no picture
  }
  record.picture = picture;
  take_picture_size(record);
  InvalidateRect(record.hwnd, nullptr, TRUE);
}

void image_paint(const control_record& record, HDC dc) {
  // Enabled or not, the picture shows in full colour.
  const control_picture& picture = record.picture;
  if (picture.handle == nullptr) return;
  if (picture.icon || picture.premultiplied != nullptr) {
    // Blended onto the background that the window gives its static controls, not onto what an
    // earlier picture left there.
    RECT area{0, 0, picture.size.cx, picture.size.cy};
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(record.hwnd), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(record.hwnd)));
    FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
  }
  if (picture.icon) {
    DrawIconEx(dc, 0, 0, static_cast<HICON>(picture.handle), picture.size.cx, picture.size.cy, 0, nullptr, DI_NORMAL);
  } else if (picture.premultiplied != nullptr) {
    draw_bitmap(dc, picture.premultiplied, picture.size, true);
  } else {
    draw_bitmap(dc, static_cast<HBITMAP>(picture.handle), picture.size, false);
  }
}
