#pragma once
// Saving the selected entry from the entry editor's fields.

// Writes the six editor fields (or, after a cut, six empty texts) under the id of the id list's
// selected row, rebuilds both lists from the project file, returns the main window to its normal
// layout, selects the same row number again and shows that entry.
void save_entry();
