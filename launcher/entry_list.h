#pragma once
// The entry list (control 0) and the hidden id list beside it (control 1): one row per entry, in
// the order of the project file's [ID] lines, the title in one and the id in the other.

// Appends the project's entries to both lists; callers that reload empty both first. A missing
// project file leaves the lists as they are and is not created.
void load_entry_lists();

// A control event of the entry list: 0 selection changed or left click, 1 right click, 2 double
// click; other types (the start of a drag) do nothing.
void entry_list_event(int type);
