#pragma once
// Command 12: the Return key, a shortcut of the main window, acts by the control that has the
// keyboard focus.
void return_key_command();
