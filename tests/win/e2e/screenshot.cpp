// A picture of a window as it shows on the screen, written as PNG for a person to look at.
#include <png.h>

#include <cstdio>
#include <vector>

#include "launcher_driver.h"

bool save_screenshot(HWND hwnd, const std::filesystem::path& png_file) {
  const RECT r = outer_rect(hwnd);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  std::vector<png_byte> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  const auto* p = static_cast<const DWORD*>(bits);
  for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
    rgb[i * 3] = static_cast<png_byte>((p[i] >> 16) & 0xFF);
    rgb[i * 3 + 1] = static_cast<png_byte>((p[i] >> 8) & 0xFF);
    rgb[i * 3 + 2] = static_cast<png_byte>(p[i] & 0xFF);
  }
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  std::error_code ec;
  std::filesystem::create_directories(png_file.parent_path(), ec);
  FILE* out = _wfopen(png_file.wstring().c_str(), L"wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop png_header = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;
  if (png_header && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, out);
    png_set_IHDR(png, png_header, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, png_header);
    for (int y = 0; y < h; ++y) png_write_row(png, &rgb[static_cast<size_t>(y) * static_cast<size_t>(w) * 3]);
    png_write_end(png, png_header);
    ok = true;
  }
  png_destroy_write_struct(&png, &png_header);
  std::fclose(out);
  return ok;
}
