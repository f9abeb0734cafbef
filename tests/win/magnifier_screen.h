#pragma once
// Pixels read back from the screen, as the user sees them.
#include <windows.h>

#include <vector>

struct screen_pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // rows top to bottom, RGB() values

  COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

inline screen_pixels read_screen(const RECT& r) {
  screen_pixels out;
  out.width = r.right - r.left;
  out.height = r.bottom - r.top;
  if (out.width <= 0 || out.height <= 0) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = out.width;
  info.bmiHeader.biHeight = -out.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, out.width, out.height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const DWORD*>(bits);
  out.pixels.resize(static_cast<size_t>(out.width * out.height));
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const DWORD v = p[i];  // 0x00RRGGBB in a DIB
    out.pixels[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out;
}
