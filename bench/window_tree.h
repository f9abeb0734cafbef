#pragma once
// The window tree of a running program, read from outside, as startup_reference makes it again:
// UTF-16 lines of tab-separated fields. Fonts first ("F height weight italic underline face"; face
// "*gui": the system's interface font), then
// windows in the order they are to be made ("W" top-level, "C" child: parent's line among the
// windows, class, style, extended style, x, y, width, height, id, font's line among the fonts or -1,
// text; numbers in hexadecimal but the font's).
#include <windows.h>

#include <string>

// Every window of the process of main: its hidden top-level windows, then main with its children,
// then the other top-level windows (tooltips), leaving out those Windows makes by itself.
std::wstring window_tree_read(HWND main);
