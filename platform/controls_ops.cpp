// Operations on any control: showing, enabling, focus, font, text, colours and place.
#include <vector>

#include "controls.h"
#include "controls_record.h"
#include "events.h"
#include "window.h"

namespace {

// The edit field of an editable combo box; nullptr for one without.
HWND combo_field(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(combo, &info)) return nullptr;
  return info.hwndItem != nullptr && info.hwndItem != combo ? info.hwndItem : nullptr;
}

std::u16string window_text(HWND hwnd) {
  const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return control_text(text.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

std::u16string combo_item_text(HWND combo, LRESULT row) {
  if (row < 0) return {};
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == CB_ERR || length <= 0) return {};
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  return control_text(text.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

bool takes_colours(control_kind kind) {
  return kind == control_kind::text || kind == control_kind::list_box || kind == control_kind::edit ||
         kind == control_kind::hyperlink;
}

}  // namespace

bool combo_editable(HWND combo) { return combo_field(combo) != nullptr; }

void combo_fit_height(const control_record& record) {
  if (record.closed_height <= 0) return;
  auto closed = [&record] {
    RECT outer{};
    GetWindowRect(record.hwnd, &outer);
    return static_cast<int>(outer.bottom - outer.top);
  };
  // The field's height decides the closed height. Systems differ in what they report back as the
  // field's height, so the value set is corrected by what the control then measures.
  LRESULT field = SendMessageW(record.hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (field == CB_ERR) return;
  int now = closed();
  for (int round = 0; round < 3 && now != record.closed_height; ++round) {
    field += record.closed_height - now;
    if (field < 1) return;
    SendMessageW(record.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    now = closed();
  }
}

void rt_control_hide(int control, int hide) {
  if (const control_record* record = control_find(control))
    ShowWindow(record->hwnd, hide != 0 ? SW_HIDE : SW_SHOW);
}

void rt_control_disable(int control, int state) {
  if (const control_record* record = control_find(control)) EnableWindow(record->hwnd, state == 0);
}

void rt_control_focus(int control) {
  const control_record* record = control_find(control);
  if (record == nullptr) return;
  HWND field = record->kind == control_kind::combo_box ? combo_field(record->hwnd) : nullptr;
  SetFocus(field != nullptr ? field : record->hwnd);
}

void rt_control_set_font(int control, std::intptr_t font) {
  if (control == -1) {
    control_set_default_font(font);
    return;
  }
  if (const control_record* record = control_find(control))
    SendMessageW(record->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control_font_of(font)), TRUE);
}

void rt_control_set_text(int control, const std::u16string& text) {
  const control_record* record = control_find(control);
  if (record == nullptr) return;
  const bool settable = record->kind == control_kind::edit || record->kind == control_kind::text ||
                        record->kind == control_kind::button || record->kind == control_kind::hyperlink ||
                        (record->kind == control_kind::combo_box && combo_editable(record->hwnd));
  if (!settable) return;
  const std::wstring native = control_wide(text);
  rt_event_suspend_begin();
  SetWindowTextW(record->hwnd, native.c_str());
  rt_event_suspend_end();
}

std::u16string rt_control_get_text(int control) {
  const control_record* record = control_find(control);
  if (record == nullptr) return {};
  if (record->kind == control_kind::combo_box && record->chosen_from_list && combo_editable(record->hwnd))
    return combo_item_text(record->hwnd, SendMessageW(record->hwnd, CB_GETCURSEL, 0, 0));
  if (record->kind == control_kind::list_box || record->kind == control_kind::image) return {};
  return window_text(record->hwnd);
}

void rt_control_set_color(int control, int which, std::int64_t colour) {
  control_record* record = control_find(control);
  if (record == nullptr || !takes_colours(record->kind)) return;
  if (which != rt_color_text && which != rt_color_back) return;
  control_colour& slot = which == rt_color_text ? record->text_colour : record->back_colour;
  if (slot.brush != nullptr) DeleteObject(slot.brush);
  slot = {};
  if (colour != -1) {
    slot.set = true;
    slot.colour = static_cast<COLORREF>(colour & 0xFFFFFF);
    if (which == rt_color_back) slot.brush = CreateSolidBrush(slot.colour);
  }
  InvalidateRect(record->hwnd, nullptr, TRUE);
}

void rt_control_resize(int control, int x, int y, int width, int height) {
  control_record* record = control_find(control);
  if (record == nullptr) return;
  RECT now{};
  GetWindowRect(record->hwnd, &now);
  MapWindowPoints(nullptr, GetParent(record->hwnd), reinterpret_cast<POINT*>(&now), 2);
  const int left = x != rt_keep ? x : now.left;
  const int top = y != rt_keep ? y : now.top;
  const int w = width != rt_keep ? width : now.right - now.left;
  const int h = height != rt_keep ? height : now.bottom - now.top;
  if (record->kind == control_kind::combo_box && height != rt_keep) record->closed_height = height;
  MoveWindow(record->hwnd, left, top, w, h, TRUE);
  if (record->kind == control_kind::combo_box) combo_fit_height(*record);
}
