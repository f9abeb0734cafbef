#pragma once
// Where the magnifier copies from and draws to, for a view of W x H pixels enlarged Z times. All
// divisions truncate toward zero.
#include <string_view>

struct view_point {
  int x = 0;
  int y = 0;
  bool operator==(const view_point&) const = default;
};

struct view_rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const view_rect&) const = default;
};

// The screen rectangle around the pointer that is copied: 2 x (W div 2) by 2 x (H div 2) pixels,
// so for an odd size the copy leaves the last column or row of the W x H bitmap untouched.
view_rect capture_rect(view_point pointer, int width, int height);
// The rectangle of the view that the W x H copy is stretched into: W x Z by H x Z, centred on the
// view, so that the copy's pixel (W div 2, H div 2), the one under the pointer, lands under the
// drawn pointer's tip.
view_rect stretch_rect(int width, int height, int zoom);
// Where the drawn pointer's tip goes in the view.
view_point pointer_tip(int width, int height);
// The factor a zoom item stands for: the number in characters 2 to 4 of its component name
// ("N3001" gives 300), divided by 100. 0 when those characters are not all digits.
int zoom_factor_from_name(std::string_view name);
