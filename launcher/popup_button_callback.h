#pragma once
// The launcher's callback for every message of every window (rt_window_set_global_callback): while
// the entry popup menu is open it notes which mouse button is held over one of its items.
#include <windows.h>

#include <cstdint>

// Sets popup_button to "L" or "R" when the pointer is over an item of the entry popup menu and that
// button is down; always lets the platform go on with the message.
std::int64_t popup_button_callback(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
