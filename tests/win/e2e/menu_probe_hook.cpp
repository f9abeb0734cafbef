// The menu probe: a message hook that the test puts on the program's thread. On the request message
// it reads a menu in the program's own process (the menu bar of the window the request was posted to,
// or the menu whose handle came with it) and writes every item, submenus depth first, into the block
// that the asking test made.
#include <windows.h>

#include <string>

#include "menu_probe.h"

namespace {

void answer(const MSG& msg) {
  const std::wstring suffix = std::to_wstring(static_cast<unsigned long long>(msg.lParam));
  HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, (std::wstring(menu_probe_block_prefix) + suffix).c_str());
  HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, (std::wstring(menu_probe_event_prefix) + suffix).c_str());
  if (mapping && event) {
    auto* block =
        static_cast<menu_probe_block*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(menu_probe_block)));
    if (block) {
      HMENU menu = msg.wParam ? reinterpret_cast<HMENU>(msg.wParam) : GetMenu(GetAncestor(msg.hwnd, GA_ROOT));
      block->count = 0;
      block->found = menu && IsMenu(menu);
      if (block->found) menu_probe_read(menu, 0, *block);
      block->done = 1;
      UnmapViewOfFile(block);
      SetEvent(event);
    }
  }
  if (mapping) CloseHandle(mapping);
  if (event) CloseHandle(event);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK menu_probe_proc(int code, WPARAM wparam, LPARAM lparam) {
  static const UINT request = RegisterWindowMessageW(menu_probe_message_name);
  if (code == HC_ACTION && wparam == PM_REMOVE) {
    auto* msg = reinterpret_cast<MSG*>(lparam);
    if (msg->message == request) {
      answer(*msg);
      msg->message = WM_NULL;  // the program itself never sees the request
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
