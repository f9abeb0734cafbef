#include "popup_button_callback.h"

#include "menus.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "window.h"

std::int64_t popup_button_callback(HWND window, UINT, WPARAM, LPARAM) {
  // While the popup is closed no item lies anywhere: the system need not be asked.
  if (!rt_popup_menu_showing(entry_popup_menu)) return rt_callback_pass_on;
  HMENU popup = rt_menu_handle(entry_popup_menu);
  POINT at{};
  if (popup != nullptr && GetCursorPos(&at) && MenuItemFromPoint(window, popup, at) != -1) {
    if (GetAsyncKeyState(VK_LBUTTON) != 0)
      popup_button = u"L";
    else if (GetAsyncKeyState(VK_RBUTTON) != 0)
      popup_button = u"R";
  }
  return rt_callback_pass_on;
}
