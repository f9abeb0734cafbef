#pragma once
// Numbered top-level windows of the platform layer. Every window's native handle is obtainable from
// its number (rt_window_handle), since the program calls Windows directly on some of them.
#include <windows.h>

#include <cstdint>
#include <string>

// For a position or size: keep the current value; for a new window's position: let the system choose.
inline constexpr int rt_keep = -65535;

// Flags of rt_window_open beside the Windows window-style bits they are mixed with.
inline constexpr std::uint32_t rt_window_center_screen = 1;
inline constexpr std::uint32_t rt_window_center_owner = 2;
inline constexpr std::uint32_t rt_window_tool = 4;
inline constexpr std::uint32_t rt_window_no_container = 8;
// Shown at once, but drawn only when the program next waits for events: a window that gets its
// controls right after opening is then drawn once, whole, rather than change by change.
inline constexpr std::uint32_t rt_window_draw_at_wait = 0x10;
inline constexpr std::uint32_t rt_window_no_activate = 0x2000000;
inline constexpr std::uint32_t rt_window_hidden = 0x10000000;

// Opens a top-level window under the number (a live window under it is destroyed first); -1 picks a
// number and returns it instead of the handle. Width and height are the inner size (client area
// and menu bar). Returns the native handle, 0 on failure (the number then names no window).
std::intptr_t rt_window_open(int window, int x, int y, int width, int height, const std::u16string& title,
                             std::uint32_t flags);
std::intptr_t rt_window_open_owned(int window, int x, int y, int width, int height, const std::u16string& title,
                                   std::uint32_t flags, HWND owner);
// Destroys the window (the program itself never does before the end).
void rt_window_close(int window);

HWND rt_window_handle(int window);
int rt_window_x(int window);
int rt_window_y(int window);
int rt_window_x_ex(int window, int mode);
int rt_window_y_ex(int window, int mode);
// Mode 0: the outer size, frame and title bar included.
int rt_window_width(int window, int mode);
int rt_window_height(int window, int mode);
// Moves and sizes without activating and without changing the stacking order; -65535 keeps a value.
// Width and height are the inner size. Non-zero on success.
int rt_window_resize(int window, int x, int y, int width, int height);
void rt_window_hide(int window, int hide);
void rt_window_hide_ex(int window, int hide, std::uint32_t flags);
void rt_window_activate(int window);
// -1: back to the system's button-face colour.
void rt_window_set_color(int window, std::int64_t colour);
void rt_window_set_erase_around_children(int window, int on);

// The one callback that sees every message of every launcher window first. Any result other than
// rt_callback_pass_on goes straight back to Windows, and the layer does nothing else with the message.
using rt_window_callback = std::int64_t (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
inline constexpr std::int64_t rt_callback_pass_on = -522133279;  // 0xFFFFFFFFE0E0E0E1
void rt_window_set_global_callback(rt_window_callback callback);

// The window and menu services: started once before the first window opens, ended at program end
// (thread handles closed, every window destroyed, queue and bindings emptied).
void rt_window_services_start();
void rt_window_services_end();
