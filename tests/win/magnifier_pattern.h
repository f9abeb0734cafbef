#pragma once
// A window whose every pixel has a colour of its own, on a thread of its own, so that a magnified
// copy of it shows exactly which screen pixel went where.
#include <windows.h>

#include <thread>

struct pattern_window {
  static constexpr int size = 256;
  POINT origin{};  // its top-left pixel on the screen
  HWND hwnd = nullptr;
  std::thread thread;
};

// The colour of the pattern's pixel (x, y), 0 <= x, y < 256.
inline COLORREF pattern_colour(int x, int y) { return RGB(x, y, 0x5A); }

// Opens it always on top at that screen point and waits until it is painted.
bool open_pattern_window(pattern_window& w, POINT origin);
void close_pattern_window(pattern_window& w);
