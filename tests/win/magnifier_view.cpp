#include "magnifier_view.h"

#include <sstream>

#include "magnifier_input.h"

pointer_pictures read_pointer_pictures() {
  pointer_pictures p;
  HMODULE module = load_resources_of(magnifier_path().c_str());
  if (!module) return p;
  p.image = read_resource_bitmap(module, L"MOUSE");
  p.mask = read_resource_bitmap(module, L"MOUSEMASK");
  FreeLibrary(module);
  return p;
}

screen_pixels expected_view(int w, int h, int z, POINT pointer, const pattern_window& pattern,
                            const pointer_pictures& pictures, bool over_own_view) {
  screen_pixels v;
  v.width = w;
  v.height = h;
  v.pixels.assign(static_cast<size_t>(w * h), RGB(255, 255, 255));
  // The copy is w x h, of which 2 x (w / 2) by 2 x (h / 2) pixels come from the screen around the
  // pointer; it is enlarged z times about the view's centre.
  const int left = w / 2 - (w * z) / 2;
  const int top = h / 2 - (h * z) / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int copy_x = (x - left) / z;
      const int copy_y = (y - top) / z;
      if (over_own_view || copy_x >= 2 * (w / 2) || copy_y >= 2 * (h / 2)) continue;
      const int px = pointer.x - w / 2 + copy_x - pattern.origin.x;
      const int py = pointer.y - h / 2 + copy_y - pattern.origin.y;
      v.pixels[static_cast<size_t>(y * w + x)] = pattern_colour(px, py);
    }
  }
  for (int y = 0; y < pictures.mask.height; ++y) {
    for (int x = 0; x < pictures.mask.width; ++x) {
      const int vx = w / 2 + x;
      const int vy = h / 2 + y;
      if (vx >= w || vy >= h) continue;
      COLORREF& p = v.pixels[static_cast<size_t>(vy * w + vx)];
      p = (p & pictures.mask.colour(x, y)) ^ pictures.image.colour(x, y);
    }
  }
  return v;
}

std::string view_difference(const screen_pixels& got, const screen_pixels& want) {
  if (got.width != want.width || got.height != want.height) {
    std::ostringstream s;
    s << "view is " << got.width << " x " << got.height << ", expected " << want.width << " x " << want.height;
    return s.str();
  }
  int count = 0;
  int first = -1;
  for (size_t i = 0; i < got.pixels.size(); ++i) {
    if (got.pixels[i] == want.pixels[i]) continue;
    if (first < 0) first = static_cast<int>(i);
    ++count;
  }
  if (count == 0) return {};
  std::ostringstream s;
  s << count << " of " << got.pixels.size() << " pixels differ; the first at (" << first % got.width << ", "
    << first / got.width << "): 0x" << std::hex << got.pixels[static_cast<size_t>(first)] << ", expected 0x"
    << want.pixels[static_cast<size_t>(first)];
  return s.str();
}

screen_pixels wait_for_view(const magnifier_process& m, const screen_pixels& want, DWORD ms) {
  screen_pixels got;
  wait_until(
      [&] {
        got = read_screen(view_on_screen(m));
        return got.pixels == want.pixels;
      },
      ms);
  return got;
}

bool view_drawn(const magnifier_process& m) {
  const screen_pixels v = read_screen(view_on_screen(m));
  for (COLORREF c : v.pixels)
    if (c == RGB(255, 255, 0)) return true;
  return false;
}
