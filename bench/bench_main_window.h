#pragma once
// The main window that the in-process launcher benchmarks work on, set up as start-up and the first
// display make it, and the handling of what a step leaves pending, as the main loop does it.
#include <cstddef>

// Takes every queued event and handles every pending message (the paints of new views among them)
// until nothing is left; the number handled.
std::size_t handle_pending();

// Window 4 and the controls show_entry works with: the layered main window, the lists, the START
// button, the description field and view, the picture view, the status line, and the background view
// (image 14 must be loaded). False when the window cannot be opened.
bool open_main_window();

// The entry editor's fields and buttons, where start-up creates them.
void open_entry_editor_row();
