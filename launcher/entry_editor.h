#pragma once
// The entry editor: a row of fields below the normal window height for the six texts of the
// selected entry, opened by command 2 and closed by saving or cancelling.
#include <string>

// Command 2: opens the editor on the selected entry (nothing when chosen in the entry popup with the
// right button).
void edit_entry_command();
// Return in a field or control 67: closes the editor and saves the fields through save_entry. When
// the project file cannot be written the editor stays open with what was typed.
void finish_entry_edit();
// Control 68: closes the editor; nothing is written.
void entry_edit_cancel();
// Replaces the selection of an edit control (at an empty selection: inserts at the caret) without
// recording the change for the control's undo; the control's answer to the message.
int edit_insert_text(int control, const std::u16string& text);
