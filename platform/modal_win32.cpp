#include "modal_win32.h"

#include "window_record.h"

namespace {

HWND launcher_foreground() {
  HWND window = GetForegroundWindow();
  if (window == nullptr) return nullptr;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId() ? window : nullptr;
}

BOOL CALLBACK take_window(HWND window, LPARAM data) {
  auto& state = *reinterpret_cast<modal_state*>(data);
  if (!IsWindowVisible(window)) return TRUE;
  if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) {
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    state.were_topmost.push_back(window);
  }
  // The owner is left to the box: it enables it again before it goes, so that activation returns
  // to the owner and not to another program's window.
  if (window != state.owner && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    state.disabled.push_back(window);
  }
  return TRUE;
}

}  // namespace

modal_state modal_begin() {
  window_drawing_flush();  // a box waits for the user: what lies behind it shows whole
  modal_state state;
  state.owner = launcher_foreground();
  EnumThreadWindows(GetCurrentThreadId(), take_window, reinterpret_cast<LPARAM>(&state));
  return state;
}

void modal_end(const modal_state& state) {
  for (auto it = state.disabled.rbegin(); it != state.disabled.rend(); ++it) {
    if (IsWindow(*it)) EnableWindow(*it, TRUE);
  }
  for (HWND window : state.were_topmost) {
    if (IsWindow(window)) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}
