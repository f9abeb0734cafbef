// The wait of the main loop: queued events first, else one raw message handled.
#include "event_wait.h"
#include "events.h"
#include "shortcuts.h"
#include "window_internal.h"
#include "window_record.h"

namespace {

bool modifier_down() {
  return (GetKeyState(VK_SHIFT) & 0x8000) || (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000);
}

// Keyboard users see the access letters and focus frames once they reach for a modifier.
void show_keyboard_cues(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
  if (!modifier_down()) return;
  HWND active = GetActiveWindow();
  if (rt_window_number_of(active) < 0) return;
  SendMessageW(active, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
}

}  // namespace

int rt_event_wait() {
  rt_event_record event;
  if (event_queue_take(event)) return event.code;
  window_drawing_flush();
  MSG message{};
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  event_mark_raw_message();
  if (got == -1) return 0;
  if (got == 0) return WM_QUIT;
  show_keyboard_cues(message);
  if (!shortcuts_translate(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.message);
}
