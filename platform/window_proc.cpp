// The window procedure of every launcher window: window messages become events.
#include <cstdint>

#include "events.h"
#include "window_internal.h"
#include "window_record.h"

namespace {

void on_size(window_record& record, int window, WPARAM kind) {
  if (!record.fully_open) return;
  switch (kind) {
    case SIZE_MINIMIZED:
      record.minimized_or_maximized = true;
      rt_event_post(rt_event_minimize, window, 0, 0);
      return;
    case SIZE_MAXIMIZED:
      record.minimized_or_maximized = true;
      rt_event_post(rt_event_maximize, window, 0, 0);
      rt_event_post(rt_event_size, window, 0, 0);
      return;
    case SIZE_RESTORED:
      if (record.minimized_or_maximized) {
        record.minimized_or_maximized = false;
        rt_event_post(rt_event_restore, window, 0, 0);
      }
      // At most one size event of the window stays queued.
      event_queue_remove(rt_event_size, window);
      rt_event_post(rt_event_size, window, 0, 0);
      return;
    default:  // SIZE_MAXSHOW, SIZE_MAXHIDE: another window was maximised or restored
      return;
  }
}

void on_activate(HWND hwnd, window_record& record, int window, WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    record.saved_focus = (focus != nullptr && IsChild(hwnd, focus)) ? focus : nullptr;
    rt_event_post(rt_event_deactivate, window, 0, 0);
    return;
  }
  const bool minimized = HIWORD(wparam) != 0;
  if (record.saved_focus != nullptr && IsWindow(record.saved_focus) && IsChild(hwnd, record.saved_focus)) {
    SetFocus(record.saved_focus);
  } else if (!minimized) {
    SetFocus(hwnd);
  }
  rt_event_post(rt_event_activate, window, 0, 0);
}

void on_command(HWND hwnd, int window, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (lparam == 0) {
    // Menu item (0) or keyboard shortcut (1): both raise the same menu event.
    rt_event_post(rt_event_menu, window, LOWORD(wparam), 0);
    return;
  }
  if (controls_parent_message(hwnd, WM_COMMAND, wparam, lparam, result)) return;
  const int control = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
  rt_event_post(rt_event_control, window, control, HIWORD(wparam));
}

bool is_control_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_PARENTNOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
      return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
      return lparam != 0;
    case WM_SETCURSOR:
      return reinterpret_cast<HWND>(wparam) != hwnd;
    default:
      return false;
  }
}

LRESULT handle(HWND hwnd, window_record& record, int window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  switch (message) {
    case WM_COMMAND:
      on_command(hwnd, window, wparam, lparam, result);
      return result;
    case WM_TIMER: {
      const int timer = static_cast<int>(wparam) - 1;
      if (!record.timers.contains(timer)) break;
      rt_event_post(rt_event_timer, window, timer, 0);
      return 0;
    }
    case WM_MOVE:
      if (record.fully_open) rt_event_post(rt_event_move, window, window, 0);
      return 0;
    case WM_SIZE:
      on_size(record, window, wparam);
      return 0;
    case WM_ACTIVATE:
      on_activate(hwnd, record, window, wparam);
      return 0;
    case WM_CLOSE:
      rt_event_post(rt_event_close, window, window, 0);
      return 0;
    case WM_ERASEBKGND: {
      const bool erased = window_erase_background(hwnd, record, reinterpret_cast<HDC>(wparam));
      result = erased ? 1 : DefWindowProcW(hwnd, message, wparam, lparam);
      rt_event_post(rt_event_erase, window, 0, 0);
      return result;
    }
    case WM_RBUTTONUP:
      rt_event_post(rt_event_right_click, window, 0, 0);
      break;
    case WM_LBUTTONUP:
      rt_event_post(rt_event_left_click, window, 0, 0);
      break;
    case WM_LBUTTONDBLCLK:
      rt_event_post(rt_event_left_double_click, window, 0, 0);
      break;
    default:
      if (is_control_message(hwnd, message, wparam, lparam) &&
          controls_parent_message(hwnd, message, wparam, lparam, result))
        return result;
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // The number travels in the creation parameter, so that even the first messages map back to it.
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetPropW(hwnd, window_number_property, create->lpCreateParams);
    int number = -1;
    if (window_record* record = window_find_hwnd(hwnd, number)) record->hwnd = hwnd;
  }
  LRESULT result = 0;
  bool answered = false;
  if (rt_window_callback callback = window_global_callback()) {
    const std::int64_t value = callback(hwnd, message, wparam, lparam);
    answered = value != rt_callback_pass_on;
    result = static_cast<LRESULT>(value);
  }
  if (!answered) {
    int number = -1;
    window_record* record = window_find_hwnd(hwnd, number);
    result = record != nullptr ? handle(hwnd, *record, number, message, wparam, lparam)
                               : DefWindowProcW(hwnd, message, wparam, lparam);
  }
  // The layer's own bookkeeping runs whatever the callback answered.
  if (message == WM_NCDESTROY) window_forget(hwnd);
  return result;
}
