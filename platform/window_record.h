#pragma once
// The state the layer keeps per window, and the table of windows.
#include <windows.h>

#include <set>

#include "numbered.h"
#include "shortcut_list.h"
#include "window.h"

struct window_record {
  HWND hwnd = nullptr;
  HBRUSH brush = nullptr;  // the background colour's brush; none: the system's button face
  COLORREF colour = 0;
  bool erase_around_children = false;
  shortcut_list shortcuts = shortcut_list_initial();
  bool fully_open = false;  // move and size events only from then on
  bool minimized_or_maximized = false;
  HWND saved_focus = nullptr;  // the control that had the focus at the last deactivation
  bool redraw_held = false;    // opened to be drawn at the next wait for the user
  std::set<int> timers;
};

numbered_table<window_record>& window_table();
window_record* window_find(int window);
// The record of a launcher window by its native handle, with its number; nullptr when not ours.
window_record* window_find_hwnd(HWND hwnd, int& number);

// The window procedure of every launcher window and its class.
LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
inline constexpr wchar_t window_class_name[] = L"QOR.Window";
// Carries the window's number (plus one) on the native window.
inline constexpr wchar_t window_number_property[] = L"QOR.WindowNumber";
bool window_class_register();
rt_window_callback window_global_callback();

// A launcher window has been destroyed: its record, events, bindings, menu bars and timers go.
void window_forget(HWND hwnd);
void window_set_container(int window);

// The window's bars go with it; program end frees every menu and closes the thread handles.
void menus_forget_window(HWND hwnd);
void menus_destroy_all();
// Draws the bars whose titles changed since they were last drawn.
void menus_draw_pending();
// A window's redraw, held since it opened, goes on again; it is drawn whole once.
void window_redraw_release(window_record& record);
// Something was held back for the next wait: a bar's titles or a window's redraw.
void window_drawing_mark_pending();
// Before every wait for the user: what the layer held back while the program was building (the
// bars' titles, the windows opened to be drawn then) is drawn, once.
void window_drawing_flush();
void threads_close_all();
// WM_ERASEBKGND: true when the layer filled the background itself.
bool window_erase_background(HWND hwnd, const window_record& record, HDC dc);
