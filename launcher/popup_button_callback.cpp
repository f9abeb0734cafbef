#include "popup_button_callback.h"

#include "menus.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "window.h"

namespace {

UINT_PTR watch_timer = 0;

// Notes the button held (or pressed since the last look) while the pointer is over a popup item.
void note_button(HWND window) {
  // While the popup is closed no item lies anywhere: the system need not be asked.
  if (!rt_popup_menu_showing(entry_popup_menu)) return;
  HMENU popup = rt_menu_handle(entry_popup_menu);
  POINT at{};
  if (popup != nullptr && GetCursorPos(&at) && MenuItemFromPoint(window, popup, at) != -1) {
    if (GetAsyncKeyState(VK_LBUTTON) != 0)
      popup_button = u"L";
    else if (GetAsyncKeyState(VK_RBUTTON) != 0)
      popup_button = u"R";
  }
}

void CALLBACK watch_tick(HWND, UINT, UINT_PTR, DWORD) { note_button(rt_window_handle(window_main)); }

}  // namespace

std::int64_t popup_button_callback(HWND window, UINT, WPARAM, LPARAM) {
  note_button(window);
  return rt_callback_pass_on;
}

void popup_button_arm() {
  GetAsyncKeyState(VK_LBUTTON);
  GetAsyncKeyState(VK_RBUTTON);
  popup_button.clear();
  // The popup's own loop hands timer messages on; how often the system sends the owner anything
  // else while a button is held is up to the system.
  watch_timer = SetTimer(nullptr, 0, 15, watch_tick);
}

void popup_button_disarm() {
  if (watch_timer != 0) KillTimer(nullptr, watch_timer);
  watch_timer = 0;
}
