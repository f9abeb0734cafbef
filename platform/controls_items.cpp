// Rows of list boxes and combo boxes, the selection, and the picture of image controls. The program's
// own changes run with event posting suspended, so they raise no control event.
#include <vector>

#include "controls.h"
#include "controls_record.h"
#include "events.h"

namespace {

// The messages of one kind of list: list box or the list of a combo box.
struct list_messages {
  UINT insert, add, remove, clear, count, text_length, text, get_selection, set_selection;
  LRESULT error;
};

constexpr list_messages list_box_messages{LB_INSERTSTRING, LB_ADDSTRING,  LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                                          LB_GETTEXTLEN,   LB_GETTEXT,    LB_GETCURSEL,    LB_SETCURSEL,    LB_ERR};
constexpr list_messages combo_box_messages{CB_INSERTSTRING, CB_ADDSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                                           CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL,    CB_SETCURSEL,    CB_ERR};

// The list of a list box or combo box; nullptr for other kinds and numbers that name nothing.
const control_record* list_of(int control, const list_messages*& messages) {
  const control_record* record = control_find(control);
  if (record == nullptr) return nullptr;
  if (record->kind == control_kind::list_box) messages = &list_box_messages;
  else if (record->kind == control_kind::combo_box) messages = &combo_box_messages;
  else return nullptr;
  return record;
}

LRESULT send_quietly(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  rt_event_suspend_begin();
  const LRESULT result = SendMessageW(hwnd, message, wparam, lparam);
  rt_event_suspend_end();
  return result;
}

}  // namespace

void rt_control_add_item(int control, int position, const std::u16string& text) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr || position < -1) return;
  const std::wstring native = control_wide(text);
  const auto item = reinterpret_cast<LPARAM>(native.c_str());
  // At a position the row goes exactly there; at the end a sorted list puts it in its place.
  if (position == -1) send_quietly(record->hwnd, m->add, 0, item);
  else send_quietly(record->hwnd, m->insert, static_cast<WPARAM>(position), item);
}

void rt_control_add_items(int control, const std::vector<std::u16string>& texts) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr || texts.empty()) return;
  // A list repaints and rescales its scroll bars after every row it gets; with drawing held off the
  // rows cost next to nothing. Turning drawing back on may show a hidden window: it is hidden again.
  const bool shown = (GetWindowLongPtrW(record->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
  SendMessageW(record->hwnd, WM_SETREDRAW, FALSE, 0);
  for (const std::u16string& text : texts) {
    const std::wstring native = control_wide(text);
    send_quietly(record->hwnd, m->add, 0, reinterpret_cast<LPARAM>(native.c_str()));
  }
  SendMessageW(record->hwnd, WM_SETREDRAW, TRUE, 0);
  if (shown) {
    RedrawWindow(record->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  } else if ((GetWindowLongPtrW(record->hwnd, GWL_STYLE) & WS_VISIBLE) != 0) {
    ShowWindow(record->hwnd, SW_HIDE);
  }
}

void rt_control_set_item_text(int control, int row, const std::u16string& text) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr || row < 0) return;
  const auto count = send_quietly(record->hwnd, m->count, 0, 0);
  if (count == m->error || row >= count) return;
  const bool selected = send_quietly(record->hwnd, m->get_selection, 0, 0) == row;
  // Drawing held off: the list would rescale and redraw its scroll bar for the removal and again for
  // the insertion, although it ends with as many rows as before.
  SendMessageW(record->hwnd, WM_SETREDRAW, FALSE, 0);
  const std::wstring native = control_wide(text);
  send_quietly(record->hwnd, m->remove, static_cast<WPARAM>(row), 0);
  send_quietly(record->hwnd, m->insert, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(native.c_str()));
  if (selected) send_quietly(record->hwnd, m->set_selection, static_cast<WPARAM>(row), 0);
  const bool shown = (GetWindowLongPtrW(record->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
  SendMessageW(record->hwnd, WM_SETREDRAW, TRUE, 0);
  if (!shown) {
    if ((GetWindowLongPtrW(record->hwnd, GWL_STYLE) & WS_VISIBLE) != 0) ShowWindow(record->hwnd, SW_HIDE);
    return;
  }
  // Only the row itself needs drawing again; a combo box's closed list needs none.
  RECT item{};
  if (record->kind == control_kind::list_box &&
      SendMessageW(record->hwnd, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != LB_ERR) {
    InvalidateRect(record->hwnd, &item, TRUE);
  } else {
    InvalidateRect(record->hwnd, nullptr, TRUE);
  }
}

void rt_control_remove_item(int control, int row) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr || row < 0) return;
  send_quietly(record->hwnd, m->remove, static_cast<WPARAM>(row), 0);
}

void rt_control_clear_items(int control) {
  const list_messages* m = nullptr;
  if (const control_record* record = list_of(control, m)) send_quietly(record->hwnd, m->clear, 0, 0);
}

int rt_control_count_items(int control) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr) return 0;
  const LRESULT count = SendMessageW(record->hwnd, m->count, 0, 0);
  return count == m->error ? 0 : static_cast<int>(count);
}

std::u16string rt_control_get_item_text(int control, int row) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr || row < 0) return {};
  const LRESULT length = SendMessageW(record->hwnd, m->text_length, static_cast<WPARAM>(row), 0);
  if (length == m->error || length <= 0) return {};
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got =
      SendMessageW(record->hwnd, m->text, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  if (got == m->error || got <= 0) return {};
  return control_text(text.data(), static_cast<std::size_t>(got));
}

int rt_control_get_state(int control) {
  const list_messages* m = nullptr;
  const control_record* record = list_of(control, m);
  if (record == nullptr) return 0;
  const LRESULT row = SendMessageW(record->hwnd, m->get_selection, 0, 0);
  return row < 0 ? -1 : static_cast<int>(row);
}

void rt_control_set_state(int control, std::intptr_t state) {
  control_record* record = control_find(control);
  if (record == nullptr) return;
  rt_event_suspend_begin();
  if (record->kind == control_kind::image) {
    image_set_picture(*record, reinterpret_cast<HANDLE>(state));
  } else if (record->kind == control_kind::list_box || record->kind == control_kind::combo_box) {
    const UINT select = record->kind == control_kind::list_box ? LB_SETCURSEL : CB_SETCURSEL;
    // -1 (or anything below 0) removes the selection.
    const WPARAM row = state < 0 ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(state);
    SendMessageW(record->hwnd, select, row, 0);
  }
  rt_event_suspend_end();
}
