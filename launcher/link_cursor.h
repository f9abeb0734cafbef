#pragma once
// The mouse cursor over the two links: the hand over the web link (set by a worker thread, since
// the hotspot over the link is a picture control, which shows its class cursor), and the arrow over
// the entry editor's tooltip link (a hyperlink, which would show the hand).
#include <windows.h>

#include <cstdint>

// The system's arrow cursor, loaded at the very beginning of start-up.
extern HCURSOR arrow_cursor;
void arrow_cursor_load();

// Body of the worker thread, started once with parameter 0 (not used); never returns. Every 200 ms
// it gives the class of control 38 the hand cursor while the pointer is inside control 37, the arrow
// otherwise. It reads nothing but the native handles of controls 37 and 38, which may not exist yet.
void link_cursor_thread(std::int64_t parameter);

// The window procedure that the hyperlink had before arrow_cursor_wndproc replaced it.
extern WNDPROC link_old_wndproc;

// Answers WM_SETCURSOR with arrow_cursor; hands every other message to link_old_wndproc.
LRESULT CALLBACK arrow_cursor_wndproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Puts arrow_cursor_wndproc in place of the control's window procedure and keeps the old one in
// link_old_wndproc. Nothing happens when the number names no control.
void arrow_cursor_install(int control);
