#pragma once
// Which mouse button chose an item of the entry popup menu. The global window callback
// (popup_button_callback.h) notes the button; the command that the item raises reads it once, and
// does nothing when it was the right one.
#include <string>

// "L" or "R": the button last seen pressed over a popup item; empty once read.
extern std::u16string popup_button;
// 1 while the command being handled was chosen in the popup with the right button, else 0.
extern int popup_right_click;

// popup_right_click := 1 when popup_button is "R", else 0; then empties popup_button.
void read_popup_button();
