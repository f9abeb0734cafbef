#pragma once
// Mouse-over mode: once the launcher has lost the activation, the next mouse move over any of its
// windows brings the main window back to the foreground.
#include <windows.h>

// Command 21: switches the mode on or off, with the menu item's text and the status text.
void mouseover_mode_toggle();

// Deactivate event of any launcher window: arms the activation, whatever the mode.
void mouseover_arm();

// Makes the window the foreground window, joining the foreground thread's input for the switch
// (125 ms on the calling thread). Returns 0; the system may refuse, which is not looked at.
int window_to_front(HWND target);

// Raw mouse-move message: the mouse-over activation when armed and on, then the balloon tooltips.
// The one call the main loop makes for a mouse move.
void mouse_move_event();
