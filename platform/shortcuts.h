#pragma once
// Keyboard shortcuts of launcher windows.
#include <windows.h>

// Code: the virtual-key code plus 0x10000 for Shift, 0x20000 for Ctrl, 0x40000 for Alt. While the
// window is active, the key raises a menu event with the event number, before the focused control
// sees it. The same key with the same modifiers only gets the new event number.
void rt_window_add_shortcut(int window, int code, int event);
void rt_window_remove_shortcut(int window, int code);

// Handles a key message with the active launcher window's shortcuts (Tab and Shift+Tab move the
// focus). True when the message was a shortcut and must not be dispatched.
bool shortcuts_translate(const MSG& message);
