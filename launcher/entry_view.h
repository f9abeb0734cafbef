#pragma once
#include <string>
// The entry view: the selected entry's description (control 35) and picture (control 8, image 15)
// on the right of the main window.

// Shows the entry of the entry list's selected row and sets selected_entry from it: the title from
// the row, the other texts from the project file. The description view and the picture view are
// created again when there is something to show, hidden otherwise. The entry list gets the focus.
void show_entry();

// The picture view for the picture file at the path: hidden when there is no such file (or the
// path names a folder), else image 15 loaded, fitted into 212 x 180 and shown in a new control 8.
void entry_picture_show(const std::u16string& path);
