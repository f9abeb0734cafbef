#pragma once
// The windows that follow the main window (the hidden message window and the night-mode tint
// window), and the tint window's missing taskbar button.
#include <windows.h>

// Records the child's offset from the parent as they stand now (a window that is not open reads as
// 0, 0) and binds attached_windows_follow to the move events of the parent and of the child. Each
// call adds its own two bindings. Returns 0.
int window_attach(int child, int parent);

// Bound to move events: keeps every attached window at its offset from the window that moved.
void attached_windows_follow();

// Asks the shell's taskbar to drop the window's button. Returns 0; nothing is reported.
int taskbar_button_set(HWND window);
