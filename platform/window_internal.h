#pragma once
// What the other parts of the platform layer (controls above all) use of the window core.
#include <windows.h>

#include "events.h"
#include "window.h"

// The number of the launcher window with this native handle; -1 when it is not one of ours.
int rt_window_number_of(HWND hwnd);

// The window into which new controls are put: the window opened last, unless it was opened with
// flag 8. -1 while there is none (no window opened yet, or it has been destroyed); a control
// created then does not exist.
int rt_window_container();

// The window's background brush: its own colour's, or the system's button-face brush when it has none.
// 0 for a number that names no window.
HBRUSH rt_window_background_brush(int window);

// Set on a control (SetPropW with any non-zero value) to keep the keyboard shortcuts, Tab included,
// away from it while it has the focus: it takes those keys itself.
inline constexpr wchar_t rt_hotkey_mark_property[] = L"QOR.HotKeyMark";

// The controls' side of a launcher window's procedure. The window procedure hands it every message
// that comes from a child control or asks something of it: WM_COMMAND with a control handle,
// WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM, WM_HSCROLL and WM_VSCROLL with a control
// handle, WM_SETCURSOR and WM_PARENTNOTIFY. Returns true when it handled the message (the window
// procedure then returns result); false lets the window procedure go on: for WM_COMMAND it then
// raises a control event with the notification code as type, for the rest it runs the default
// handling. Implemented by the controls (controls_dispatch.cpp).
bool controls_parent_message(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

// Moves the keyboard focus among the enabled, shown tab-stop children of the window (in stacking
// order, which for controls is their creation order; windows inside controls count too), wrapping
// round. Returns the window that got the focus, 0 when there is none to move to.
HWND rt_tab_move(HWND window, bool backward);
