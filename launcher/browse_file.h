#pragma once
// The open-file dialog for the three browse buttons: the program or document of the entry (70), its
// picture (71) and the background picture (72).

// Shows the dialog for what editor.browse_program / editor.browse_background name (both 0: an entry
// picture) and leaves editor.file_dialog_result and editor.file_dialog_cancelled; resets the flags.
void browse_file();
// Any event of control 70, 71 or 72: the dialog, then the chosen file into the button's field.
void browse_button_event(int control);
