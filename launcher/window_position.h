#pragma once
// The main window's start position, kept in the project file's [System] group; it takes effect at
// the next start.

// Command 24: stores the main window's outer left and top edge as they are (also off the screen or
// on a monitor at negative coordinates) and Win_Std = "0".
void save_window_position();

// Command 25: Win_Std = "1", so that the next start opens the window centred. The window stays.
void reset_window_position();
