#include "link_cursor.h"

#include "controls.h"
#include "object_numbers.h"
#include "worker_thread.h"

HCURSOR arrow_cursor = nullptr;
WNDPROC link_old_wndproc = nullptr;

void arrow_cursor_load() { arrow_cursor = LoadCursorW(nullptr, IDC_ARROW); }

void link_cursor_thread(std::int64_t) {
  for (;;) {
    // Read afresh each pass; until the link exists the rectangle stays empty and nothing changes.
    RECT link{};
    if (HWND link_window = rt_control_handle(control_web_link)) GetWindowRect(link_window, &link);
    POINT pointer{};
    GetCursorPos(&pointer);
    // The hotspot's class is the system's static class, shared by every text and picture control.
    if (HWND hotspot = rt_control_handle(control_web_link_hotspot)) {
      const HCURSOR wanted = LoadCursorW(nullptr, PtInRect(&link, pointer) ? IDC_HAND : IDC_ARROW);
      SetClassLongPtrW(hotspot, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(wanted));
    }
    rt_delay(200);
  }
}

LRESULT CALLBACK arrow_cursor_wndproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETCURSOR) {
    SetCursor(arrow_cursor);
    return 1;
  }
  return CallWindowProcW(link_old_wndproc, window, message, wparam, lparam);
}

void arrow_cursor_install(int control) {
  HWND link = rt_control_handle(control);
  if (link == nullptr) return;
  link_old_wndproc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(arrow_cursor_wndproc)));
}
