#pragma once
// What the entry editor and the settings editors share: which editor is open, the Return routing's
// mark, and the open-file dialog's flags and answer. The fields themselves hold what is typed.
#include <string>

struct editor_state {
  int edit_mode_active = 0;      // 1 while the entry editor is open
  int enter_handled = 0;         // 1 once a Return route has acted
  int settings_editor_open = 0;  // the command (8 to 11) of the open settings editor; 0 for none
  int browse_program = 0;        // 1 while the dialog is for a program or document
  int browse_background = 0;     // 1 while the dialog is for the background picture
  std::u16string file_dialog_result;     // the chosen full path; empty when cancelled
  std::u16string file_dialog_cancelled;  // "1" when cancelled, else "0"
};

extern editor_state editor;
