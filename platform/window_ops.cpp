// Queries and operations on launcher windows.
#include "window_internal.h"
#include "window_record.h"

namespace {

RECT outer_rect(int window) {
  RECT r{};
  if (HWND hwnd = rt_window_handle(window)) GetWindowRect(hwnd, &r);
  return r;
}

// The outer size of a window of this style whose inner size (client area and menu bar) is given.
SIZE outer_size(HWND hwnd, int width, int height) {
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

int rt_window_x(int window) { return outer_rect(window).left; }
int rt_window_y(int window) { return outer_rect(window).top; }
int rt_window_x_ex(int window, int mode) { return mode == 0 ? rt_window_x(window) : 0; }
int rt_window_y_ex(int window, int mode) { return mode == 0 ? rt_window_y(window) : 0; }

int rt_window_width(int window, int mode) {
  if (mode != 0) return 0;
  const RECT r = outer_rect(window);
  return r.right - r.left;
}

int rt_window_height(int window, int mode) {
  if (mode != 0) return 0;
  const RECT r = outer_rect(window);
  return r.bottom - r.top;
}

int rt_window_resize(int window, int x, int y, int width, int height) {
  HWND hwnd = rt_window_handle(window);
  if (hwnd == nullptr) return 0;
  if (IsZoomed(hwnd)) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  RECT now{};
  GetWindowRect(hwnd, &now);
  const SIZE wanted = outer_size(hwnd, width, height);
  const int new_x = x == rt_keep ? now.left : x;
  const int new_y = y == rt_keep ? now.top : y;
  const int new_width = width == rt_keep ? now.right - now.left : wanted.cx;
  const int new_height = height == rt_keep ? now.bottom - now.top : wanted.cy;
  return SetWindowPos(hwnd, nullptr, new_x, new_y, new_width, new_height, SWP_NOACTIVATE | SWP_NOZORDER) ? 1 : 0;
}

void rt_window_hide_ex(int window, int hide, std::uint32_t flags) {
  HWND hwnd = rt_window_handle(window);
  if (hwnd == nullptr) return;
  if (hide != 0) {
    // A window whose redraw is held counts as hidden already, although it is on screen.
    if (window_record* record = window_find(window); record != nullptr) window_redraw_release(*record);
    // The owner takes the activation before Windows hands it to some other program's window.
    if (HWND owner = GetWindow(hwnd, GW_OWNER)) SetActiveWindow(owner);
    ShowWindow(hwnd, SW_HIDE);
    return;
  }
  ShowWindow(hwnd, (flags & rt_window_no_activate) ? SW_SHOWNA : SW_SHOW);
}

void rt_window_hide(int window, int hide) { rt_window_hide_ex(window, hide, 0); }

void rt_window_activate(int window) {
  if (HWND hwnd = rt_window_handle(window)) SetForegroundWindow(hwnd);
}

void rt_window_set_color(int window, std::int64_t colour) {
  window_record* record = window_find(window);
  if (record == nullptr) return;
  const bool none = colour == -1;
  const auto wanted = static_cast<COLORREF>(colour & 0xFFFFFF);
  if (none ? record->brush == nullptr : (record->brush != nullptr && record->colour == wanted)) return;
  if (record->brush != nullptr) DeleteObject(record->brush);
  record->brush = none ? nullptr : CreateSolidBrush(wanted);
  record->colour = wanted;
  RedrawWindow(record->hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void rt_window_set_erase_around_children(int window, int on) {
  if (window_record* record = window_find(window)) record->erase_around_children = on != 0;
}
