#include "magnifier_resource_bitmap.h"

HMODULE load_resources_of(const wchar_t* path) {
  return LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

resource_bitmap read_resource_bitmap(HMODULE module, const wchar_t* name) {
  HRSRC found = FindResourceW(module, name, RT_BITMAP);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  const DWORD size = found ? SizeofResource(module, found) : 0;
  if (!data || size < sizeof(BITMAPINFOHEADER)) return {};
  BITMAPINFOHEADER header;
  memcpy(&header, data, sizeof header);
  if (header.biBitCount == 0 || header.biBitCount > 8 || header.biCompression != BI_RGB || header.biWidth <= 0)
    return {};
  resource_bitmap out;
  out.width = header.biWidth;
  out.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  out.bits_per_pixel = header.biBitCount;
  const DWORD colours = header.biClrUsed ? header.biClrUsed : 1u << header.biBitCount;
  const size_t stride = ((static_cast<size_t>(out.width) * header.biBitCount + 31) / 32) * 4;
  const size_t palette_at = header.biSize;
  const size_t bits_at = palette_at + colours * sizeof(RGBQUAD);
  if (bits_at + stride * static_cast<size_t>(out.height) > size) return {};
  for (DWORD i = 0; i < colours; ++i) {
    const BYTE* q = data + palette_at + i * sizeof(RGBQUAD);
    out.palette.push_back(RGB(q[2], q[1], q[0]));
  }
  for (int y = 0; y < out.height; ++y) {
    const int stored_row = header.biHeight < 0 ? y : out.height - 1 - y;
    const BYTE* row = data + bits_at + stride * static_cast<size_t>(stored_row);
    for (int x = 0; x < out.width; ++x) {
      const size_t bit = static_cast<size_t>(x) * header.biBitCount;
      const int shift = 8 - header.biBitCount - static_cast<int>(bit % 8);
      out.indexes.push_back((row[bit / 8] >> shift) & ((1 << header.biBitCount) - 1));
    }
  }
  return out;
}

const std::vector<COLORREF>& standard_palette() {
  static const std::vector<COLORREF> colours = {
      RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128), RGB(128, 0, 128),
      RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0), RGB(255, 255, 0),
      RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
  };
  return colours;
}
