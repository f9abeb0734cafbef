#pragma once
// The main window's layout around the editor rows: the three heights, the normal layout that every
// closing returns to, and which rows may act. A closed row lies below the visible height; its
// fields and buttons are disabled, so that neither Tab nor a key can reach what the user cannot see.

// Inner height of the main window and of the night-mode window (4 and 44), position and width kept.
void main_height_set(int height);
inline constexpr int height_normal = 482;    // no editor open
inline constexpr int height_settings = 545;  // a settings editor open
inline constexpr int height_entry = 720;     // the entry editor open

// The entry row closed, items 2 and 8 to 11 enabled, the entry list and START enabled, height 482.
void normal_layout();

// Opens (1) or closes (0) a row for input: its fields and buttons enabled or disabled.
void entry_row_set_open(int open);
void settings_row_set_open(int open);
