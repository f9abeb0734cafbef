// The controls' side of a launcher window's procedure: which notifications become control events, the
// colours of controls, and the drawing of images and hyperlinks that the window is asked for.
#include "controls.h"
#include "controls_record.h"
#include "events.h"
#include "window_internal.h"

namespace {

void combo_notification(control_record& record, int number, int code) {
  switch (code) {
    case CBN_SELCHANGE:
    case CBN_EDITCHANGE:
      // Only the user's changes count: the program's own run with posting suspended.
      if (!rt_event_suspended()) record.chosen_from_list = code == CBN_SELCHANGE;
      control_post(record, number, rt_control_type_change);
      return;
    case CBN_SETFOCUS:
      if (combo_editable(record.hwnd)) control_post(record, number, rt_control_type_focus);
      return;
    case CBN_KILLFOCUS:
      if (combo_editable(record.hwnd)) control_post(record, number, rt_control_type_focus_lost);
      return;
    default:
      return;
  }
}

bool on_command(WPARAM wparam, LPARAM lparam) {
  int number = -1;
  control_record* record = control_find_hwnd(reinterpret_cast<HWND>(lparam), number);
  if (record == nullptr) return false;
  const int code = HIWORD(wparam);
  switch (record->kind) {
    case control_kind::list_box:
      if (code == LBN_SELCHANGE) control_post(*record, number, rt_control_type_click);
      if (code == LBN_DBLCLK) control_post(*record, number, rt_control_type_double_click);
      break;
    case control_kind::combo_box:
      combo_notification(*record, number, code);
      break;
    case control_kind::button:
      if (code == BN_CLICKED) control_post(*record, number, rt_control_type_click);
      break;
    case control_kind::edit:
      control_post(*record, number, code);
      break;
    case control_kind::image:
      if (code == STN_CLICKED) control_post(*record, number, rt_control_type_click);
      break;
    case control_kind::text:
    case control_kind::hyperlink:
      break;
  }
  return true;
}

bool on_colour(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  int number = -1;
  const control_record* record = control_find_hwnd(reinterpret_cast<HWND>(lparam), number);
  if (record == nullptr || (!record->text_colour.set && !record->back_colour.set)) return false;
  HDC dc = reinterpret_cast<HDC>(wparam);
  if (record->back_colour.set) {
    SetBkColor(dc, record->back_colour.colour);
    result = reinterpret_cast<LRESULT>(record->back_colour.brush);
  } else {
    result = DefWindowProcW(parent, message, wparam, lparam);
  }
  if (record->text_colour.set) SetTextColor(dc, record->text_colour.colour);
  return true;
}

bool on_draw_item(LPARAM lparam, LRESULT& result) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
  int number = -1;
  // Menus draw their items this way too; only static controls are ours to draw.
  if (item == nullptr || item->CtlType != ODT_STATIC) return false;
  const control_record* record = control_find_hwnd(item->hwndItem, number);
  if (record == nullptr) return false;
  if (record->kind == control_kind::image) image_paint(*record, item->hDC);
  else if (record->kind == control_kind::hyperlink) hyperlink_paint(*record, item->hDC);
  else return false;
  result = TRUE;
  return true;
}

}  // namespace

bool controls_parent_message(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      result = 0;
      return on_command(wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return on_colour(parent, message, wparam, lparam, result);
    case WM_DRAWITEM:
      return on_draw_item(lparam, result);
    default:
      return false;
  }
}
