#pragma once
// Bitmaps and icons stored in another program's file, read as they are stored.
#include <windows.h>

#include <vector>

struct resource_bitmap {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  std::vector<COLORREF> palette;
  std::vector<int> indexes;  // palette index of each pixel, rows top to bottom

  int index(int x, int y) const { return indexes[static_cast<size_t>(y * width + x)]; }
  COLORREF colour(int x, int y) const { return palette[static_cast<size_t>(index(x, y))]; }
};

// The program file's resources, without running any of its code; nullptr on failure.
HMODULE load_resources_of(const wchar_t* path);
// A paletted bitmap resource of up to 8 bits per pixel; empty (width 0) if there is none.
resource_bitmap read_resource_bitmap(HMODULE module, const wchar_t* name);
// The standard 16-colour palette.
const std::vector<COLORREF>& standard_palette();
