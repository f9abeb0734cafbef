#pragma once
// Copy, cut and paste of whole entries (commands 3, 5 and 4) through the entry clipboard, a copy of
// an entry's six texts held in the launcher; and the two text fields that copy and paste serve too.
#include "entry_store.h"

// Filled by copy and cut; paste reads it and leaves it as it is.
extern entry_record entry_clipboard;

void copy_entry_command();
void paste_entry_command();
void cut_entry_command();
// Puts the control's selected text on the system clipboard (WM_COPY); 0.
int control_copy_selection(int control);
