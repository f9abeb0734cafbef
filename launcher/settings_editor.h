#pragma once
// The four project settings editors (commands 8 to 11): one row of fields below the normal window
// height; saving writes the five settings and restarts the launcher.

// Commands 8 to 11: opens that command's editor with all five fields filled from the settings.
void settings_editor_command(int command);
// Control 66: writes the five settings and restarts; when the project file cannot be written, the
// editor stays open with what was typed and nothing restarts.
void settings_editor_save();
// Control 69: closes the editor; nothing is written.
void settings_editor_cancel();
