#pragma once
// The windows of the magnifier benchmark: a pattern whose every pixel has its own colour, a plain
// window to draw on, and the bare loop that a magnifier needs at the least.
#include <windows.h>

#include <thread>

constexpr int bench_pattern_size = 256;

// The colour of the pattern's pixel (x, y), 0 <= x, y < 256.
inline COLORREF bench_pattern_colour(int x, int y) { return RGB(x, y, 0x5A); }

struct bench_window {
  HWND hwnd = nullptr;
  std::thread thread;
};

// A window on a thread of its own, always on top, its client area at that screen rectangle;
// with pattern, it shows the pattern. Returns once it is on the screen.
bool open_bench_window(bench_window& w, RECT client, bool pattern);
void close_bench_window(bench_window& w);

// The least a magnifier does, as a program of its own: a window with the client area at that
// rectangle and a loop that copies the screen around the pointer and stretches it by zoom into the
// window whenever the pointer moved, handling messages between passes. Returns when the window
// is closed.
int run_bare_loop(RECT client, int zoom);
