#include "launcher_file_dialog.h"

#include "launcher_dialogs.h"
#include "launcher_driver.h"

namespace {

// The dialog's controls by their ids: the name box is a combo box (0x47C, with an edit inside) or a
// plain edit (0x480), depending on the system.
constexpr int name_combo_id = 0x47C;
constexpr int name_edit_id = 0x480;
constexpr int filter_combo_id = 0x470;
constexpr int look_in_combo_id = 0x471;

std::wstring window_text(HWND hwnd) {
  const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
  const LRESULT got = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

// The innermost edit below a window, itself when it is one.
HWND edit_inside(HWND hwnd) {
  wchar_t name[32]{};
  GetClassNameW(hwnd, name, 32);
  if (_wcsicmp(name, L"Edit") == 0) return hwnd;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (HWND edit = edit_inside(child)) return edit;
  }
  return nullptr;
}

}  // namespace

HWND file_name_box(HWND dialog) {
  if (HWND combo = GetDlgItem(dialog, name_combo_id)) return edit_inside(combo);
  return GetDlgItem(dialog, name_edit_id);
}

HWND open_file_dialog(DWORD process_id) {
  for (const top_window& w : process_windows(process_id)) {
    if (w.visible && w.class_name == L"#32770" && file_name_box(w.hwnd) != nullptr) return w.hwnd;
  }
  return nullptr;
}

HWND wait_for_file_dialog(DWORD process_id, DWORD ms) {
  HWND found = nullptr;
  wait_for([&] { return (found = open_file_dialog(process_id)) != nullptr; }, ms);
  return found;
}

std::wstring file_name_text(HWND dialog) {
  HWND box = file_name_box(dialog);
  return box != nullptr ? window_text(box) : std::wstring();
}

std::wstring shown_folder_name(HWND dialog) {
  HWND look_in = GetDlgItem(dialog, look_in_combo_id);
  return look_in != nullptr ? window_text(look_in) : std::wstring();
}

std::vector<std::wstring> filter_names(HWND dialog) {
  std::vector<std::wstring> names;
  HWND filters = GetDlgItem(dialog, filter_combo_id);
  const LRESULT count = filters != nullptr ? SendMessageW(filters, CB_GETCOUNT, 0, 0) : 0;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(filters, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    const LRESULT got = SendMessageW(filters, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    names.push_back(text);
  }
  return names;
}

int filter_selection(HWND dialog) {
  HWND filters = GetDlgItem(dialog, filter_combo_id);
  return filters != nullptr ? static_cast<int>(SendMessageW(filters, CB_GETCURSEL, 0, 0)) : -1;
}

void open_file_named(HWND dialog, const std::wstring& name) {
  SendMessageW(file_name_box(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  press_dialog_button(dialog, IDOK);
}

void cancel_file_dialog(HWND dialog) { press_dialog_button(dialog, IDCANCEL); }
