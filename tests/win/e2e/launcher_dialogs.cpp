#include "launcher_dialogs.h"

#include <vector>

#include "launcher_driver.h"

HWND open_dialog(DWORD process_id, const std::wstring& title) {
  for (const top_window& w : process_windows(process_id)) {
    if (!w.visible || w.class_name != L"#32770") continue;
    if (title.empty() || w.title == title) return w.hwnd;
  }
  return nullptr;
}

HWND wait_for_dialog(DWORD process_id, const std::wstring& title, DWORD ms) {
  HWND found = nullptr;
  wait_for([&] { return (found = open_dialog(process_id, title)) != nullptr; }, ms);
  return found;
}

std::wstring message_box_text(HWND dialog) {
  // A message box's text is the static control with the id 0xFFFF.
  HWND text = GetDlgItem(dialog, 0xFFFF);
  return text != nullptr ? window_title(text) : std::wstring();
}

bool dialog_has_button(HWND dialog, int id) { return GetDlgItem(dialog, id) != nullptr; }

void press_dialog_button(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}
