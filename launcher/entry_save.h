#pragma once
// Saving the selected entry from the entry editor's fields.

// The status text when the project file could not be written: nothing of the change was kept.
inline constexpr char16_t status_not_saved[] = u" Nichts gespeichert: Die Projektdatei konnte nicht geschrieben werden!";

#include "entry_store.h"

// The entry editor's six fields filled with the record's texts (the description with CR LF).
void editor_fields_set(const entry_record& record);

// Writes the six editor fields (or, after a cut, six empty texts) under the id of the id list's
// selected row, rebuilds both lists from the project file, returns the main window to its normal
// layout, selects the same row number again and shows that entry. 1 when done. 0 when the project
// file could not be written: then only the status line changes (status_not_saved).
int save_entry();
