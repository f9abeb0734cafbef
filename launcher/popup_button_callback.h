#pragma once
// The launcher's callback for every message of every window (rt_window_set_global_callback): while
// the entry popup menu is open it notes which mouse button is held over one of its items.
#include <windows.h>

#include <cstdint>

// Sets popup_button to "L" or "R" when the pointer is over an item of the entry popup menu and that
// button is down; always lets the platform go on with the message.
std::int64_t popup_button_callback(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Before the popup shows: forgets the presses the system keeps as "pressed since the last look",
// so that the right click that opens the popup is not taken for a right-button choice in it, and
// looks at the buttons every 15 ms while it shows, whatever messages the system sends meanwhile.
void popup_button_arm();
// After the popup closed: stops looking.
void popup_button_disarm();
