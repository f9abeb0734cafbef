#pragma once
// The one balloon tooltip window of the program and its tools on three controls of the main window.
#include <windows.h>

#include <string>

// Created once at the end of start-up; lives until the program ends.
extern HWND tooltip_hwnd;

// Creates the balloon tooltip window (no owner, position and size 0) into tooltip_hwnd.
HWND balloon_tooltip_window_create();

// Puts the shared settings on the tooltip window (30 s pop-down, 280 pixels wide, green on pale green)
// and registers the control's tool with the text, or replaces the text of the tool it has; then sets
// the title and icon, which hold for every tool. Returns 0; a control that does not exist is ignored.
int balloon_tooltip_set(int control, const std::u16string& text, const std::u16string& title, int icon);

// On every mouse move: registers the three tools again, so that they exist from the first move on.
void balloon_tooltips_renew();
