#pragma once
// The main window's geometry, fixed once at start-up from the primary monitor's size.

struct window_geometry {
  int desktop_width = 0;
  int desktop_height = 0;
  int main_width = 770;             // client width of the main window and of the night-mode window
  int main_height_full = 720;       // client height while the entry editor is open
  int editor_panel_height = 238;    // normal height: 720 - 238 = 482
  int settings_panel_height = 175;  // height with a settings editor open: 720 - 175 = 545
  int std_x = 0;
  int std_y = 0;
  int status_width = 770;
  int status_width_short = 500;
  int background_fit_w = 584;
  int background_fit_h = 404;
};

extern window_geometry geometry;

// Centres the standard position on the monitor. The height used is the full 720, although the
// window opens 482 high; both halvings drop the fraction toward zero.
void window_geometry_fix(window_geometry& g, int desktop_width, int desktop_height);
