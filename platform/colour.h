#pragma once
// Colours in the Windows COLORREF form: red + green * 256 + blue * 65536.
#include <cstdint>

constexpr std::int64_t rt_rgb(int red, int green, int blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
