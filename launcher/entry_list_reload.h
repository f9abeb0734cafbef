#pragma once
// Both entry lists emptied and filled again from the project file, as saving an entry does. A
// project of many entries shows the same rows after a save but for the one saved: when the file
// gives the same ids in the same order as the lists were last filled with here, only the titles
// that changed are put in again; anything else fills both lists anew. The rows shown are the same
// either way; the list keeps its scroll position.

void entry_lists_reload();
// The lists were changed another way (filled, rows inserted or removed): the next reload fills
// them anew.
void entry_lists_forget();
