// Keyboard shortcuts: the per-window list and the translation of key messages.
#include <cwchar>

#include "shortcuts.h"
#include "window_internal.h"
#include "window_record.h"

namespace {

bool key_down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// A rich-edit field that takes input uses Tab itself.
bool writable_rich_edit(HWND hwnd) {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (_wcsnicmp(name, L"RichEdit", 8) != 0) return false;
  return (GetWindowLongW(hwnd, GWL_STYLE) & ES_READONLY) == 0;
}

}  // namespace

void rt_window_add_shortcut(int window, int code, int event) {
  if (window_record* record = window_find(window)) shortcut_list_add(record->shortcuts, code, event);
}

void rt_window_remove_shortcut(int window, int code) {
  if (window_record* record = window_find(window)) shortcut_list_remove(record->shortcuts, code);
}

bool shortcuts_translate(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  HWND active = GetActiveWindow();
  int window = -1;
  const window_record* record = window_find_hwnd(active, window);
  if (record == nullptr) return false;
  HWND focus = GetFocus();
  if (focus != nullptr && GetPropW(focus, rt_hotkey_mark_property) != nullptr) return false;
  const int code = shortcut_code(static_cast<int>(message.wParam), key_down(VK_SHIFT), key_down(VK_CONTROL),
                                 key_down(VK_MENU));
  const shortcut_entry* entry = shortcut_list_find(record->shortcuts, code);
  if (entry == nullptr) return false;
  if (code == shortcut_key_tab && focus != nullptr && writable_rich_edit(focus)) return false;
  switch (entry->action) {
    case shortcut_action::focus_next:
      rt_tab_move(active, false);
      break;
    case shortcut_action::focus_previous:
      rt_tab_move(active, true);
      break;
    case shortcut_action::raise_event:
      // As an accelerator would: the window, and the global callback before it, see the command.
      SendMessageW(active, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(entry->event) & 0xFFFF, 1), 0);
      break;
  }
  return true;
}
