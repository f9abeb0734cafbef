#include "view_geometry.h"

view_rect capture_rect(view_point pointer, int width, int height) {
  return {pointer.x - width / 2, pointer.y - height / 2, pointer.x + width / 2, pointer.y + height / 2};
}

view_rect stretch_rect(int width, int height, int zoom) {
  const int left = width / 2 - (width * zoom) / 2;
  const int top = height / 2 - (height * zoom) / 2;
  return {left, top, left + width * zoom, top + height * zoom};
}

view_point pointer_tip(int width, int height) { return {width / 2, height / 2}; }

int zoom_factor_from_name(std::string_view name) {
  const std::string_view digits = name.substr(name.empty() ? 0 : 1, 3);
  if (digits.empty()) return 0;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number / 100;
}
