// The layer's message handling on each control: the mouse watching of list boxes and images, the
// focus of edits, and the painting and hover of images and hyperlinks.
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <cstdlib>

#include "controls.h"
#include "controls_record.h"
#include "events.h"

namespace {

// The control class's own procedure, directly below ours; the table's record may be gone already.
LRESULT pass_on(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto base = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
  return CallWindowProcW(base, hwnd, message, wparam, lparam);
}

POINT point_of(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

bool beyond_drag_distance(POINT from, POINT to) {
  return std::abs(to.x - from.x) > GetSystemMetrics(SM_CXDRAG) || std::abs(to.y - from.y) > GetSystemMetrics(SM_CYDRAG);
}

// Whether the point lies on a row of the list (not in the empty space below the last one).
bool on_list_row(HWND list, LPARAM lparam) {
  const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, lparam);
  if (HIWORD(hit) != 0) return false;
  const WPARAM row = LOWORD(hit);
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (count == LB_ERR || static_cast<LRESULT>(row) >= count) return false;
  RECT item{};
  if (SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)) == LB_ERR) return false;
  const POINT p = point_of(lparam);
  return PtInRect(&item, p) != FALSE;
}

// A drag starts once the left button, pressed where a drag may start, moves far enough while held.
void watch_drag(control_record& record, int number, WPARAM wparam, LPARAM lparam) {
  if (!record.press.armed || !(wparam & MK_LBUTTON)) return;
  if (!beyond_drag_distance(record.press.at, point_of(lparam))) return;
  record.press.armed = false;
  control_post(record, number, rt_control_type_drag);
}

LRESULT list_box_message(HWND hwnd, control_record& record, int number, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      record.press.armed = !(wparam & (MK_SHIFT | MK_CONTROL)) && on_list_row(hwnd, lparam);
      record.press.at = point_of(lparam);
      break;
    case WM_MOUSEMOVE:
      watch_drag(record, number, wparam, lparam);
      break;
    case WM_LBUTTONUP: {
      // The list reports its own selection change first; a release without a drag is a click.
      const bool click = record.press.armed;
      const control_record copy = record;
      record.press.armed = false;
      const LRESULT result = pass_on(hwnd, message, wparam, lparam);
      if (click) control_post(copy, number, rt_control_type_click);
      return result;
    }
    case WM_RBUTTONUP:
      control_post(record, number, rt_control_type_right_click);
      break;
    default:
      break;
  }
  return pass_on(hwnd, message, wparam, lparam);
}

LRESULT edit_message(HWND hwnd, const control_record& record, int number, UINT message, WPARAM wparam,
                     LPARAM lparam) {
  if (message == WM_SETFOCUS) control_post(record, number, rt_control_type_focus);
  if (message == WM_KILLFOCUS) control_post(record, number, rt_control_type_focus_lost);
  return pass_on(hwnd, message, wparam, lparam);
}

template <typename Paint>
bool paint_message(HWND hwnd, const control_record& record, UINT message, WPARAM wparam, LRESULT& result,
                   Paint paint) {
  switch (message) {
    case WM_ERASEBKGND:
      // Painting does all of it; an image without a picture leaves what lies below visible.
      result = 1;
      return true;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        paint(record, dc);
        EndPaint(hwnd, &ps);
      }
      result = 0;
      return true;
    }
    case WM_PRINTCLIENT:
      paint(record, reinterpret_cast<HDC>(wparam));
      result = 0;
      return true;
    default:
      return false;
  }
}

LRESULT image_message(HWND hwnd, control_record& record, int number, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (paint_message(hwnd, record, message, wparam, result, image_paint)) return result;
  switch (message) {
    case WM_LBUTTONDOWN:
      record.press.armed = true;
      record.press.at = point_of(lparam);
      break;
    case WM_MOUSEMOVE:
      watch_drag(record, number, wparam, lparam);
      break;
    case WM_LBUTTONUP:
      record.press.armed = false;
      break;
    case WM_LBUTTONDBLCLK:
      record.press.armed = false;
      control_post(record, number, rt_control_type_double_click);
      break;
    case WM_RBUTTONDBLCLK:
      record.right_double = true;
      break;
    case WM_RBUTTONUP: {
      const bool ends_double = record.right_double;
      record.right_double = false;
      control_post(record, number, ends_double ? rt_control_type_right_double : rt_control_type_right_click);
      break;
    }
    default:
      break;
  }
  return pass_on(hwnd, message, wparam, lparam);
}

LRESULT hyperlink_message(HWND hwnd, control_record& record, int number, UINT message, WPARAM wparam,
                          LPARAM lparam) {
  LRESULT result = 0;
  if (paint_message(hwnd, record, message, wparam, result, hyperlink_paint)) return result;
  switch (message) {
    case WM_MOUSEMOVE:
      hyperlink_mouse_moved(record);
      break;
    case WM_TIMER:
      if (wparam != hyperlink_timer_id) break;
      hyperlink_poll(record);
      return 0;
    case WM_LBUTTONUP:
      control_post(record, number, rt_control_type_click);
      break;
    case WM_SETCURSOR:
      SetCursor(record.hand);
      return TRUE;
    case WM_SETFONT:
      record.font = reinterpret_cast<HFONT>(wparam);
      result = pass_on(hwnd, message, wparam, lparam);
      if (LOWORD(lparam) != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    case WM_SETTEXT:
    case WM_ENABLE:
      result = pass_on(hwnd, message, wparam, lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    default:
      break;
  }
  return pass_on(hwnd, message, wparam, lparam);
}

LRESULT combo_box_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = pass_on(hwnd, message, wparam, lparam);
  // A new font gives the field a new height; the closed control keeps the one it was given.
  if (message == WM_SETFONT) {
    int number = -1;
    if (const control_record* record = control_find_hwnd(hwnd, number)) combo_fit_height(*record);
  }
  return result;
}

LRESULT CALLBACK control_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  int number = -1;
  control_record* record = control_find_hwnd(hwnd, number);
  if (message == WM_NCDESTROY) {
    if (record != nullptr) {
      KillTimer(hwnd, hyperlink_timer_id);
      control_forget(number);
    }
    return pass_on(hwnd, message, wparam, lparam);
  }
  if (record == nullptr) return pass_on(hwnd, message, wparam, lparam);
  switch (record->kind) {
    case control_kind::list_box:
      return list_box_message(hwnd, *record, number, message, wparam, lparam);
    case control_kind::edit:
      return edit_message(hwnd, *record, number, message, wparam, lparam);
    case control_kind::image:
      return image_message(hwnd, *record, number, message, wparam, lparam);
    case control_kind::hyperlink:
      return hyperlink_message(hwnd, *record, number, message, wparam, lparam);
    case control_kind::combo_box:
      return combo_box_message(hwnd, message, wparam, lparam);
    case control_kind::button:
    case control_kind::text:
      break;
  }
  return pass_on(hwnd, message, wparam, lparam);
}

}  // namespace

// Our procedure replaces the class's own, which it calls for everything it does not take itself.
// (A comctl32 subclass would do the same, but costs a property lookup on every message.)
bool control_hook(HWND hwnd, int) {
  return SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_proc)) != 0;
}
