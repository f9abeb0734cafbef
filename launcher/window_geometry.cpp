#include "window_geometry.h"

window_geometry geometry;

void window_geometry_fix(window_geometry& g, int desktop_width, int desktop_height) {
  g = window_geometry{};
  g.desktop_width = desktop_width;
  g.desktop_height = desktop_height;
  g.std_x = (desktop_width - g.main_width) / 2;
  g.std_y = (desktop_height - g.main_height_full) / 2;
  g.status_width_short = g.status_width - 270;
}
