#pragma once
// Starting the selected entry's program or document through the shell.
#include <string>

struct entry_start_state {
  std::u16string entry_work_dir;  // the folder that holds the entry's file, with its backslash
};

extern entry_start_state entry_start;

// Starts the file of the entry that show_entry showed last, with its parameters and its own folder
// as working folder, and reports the start in the status line. A missing file (or a folder) is
// reported; an entry that names no file starts nothing and leaves the status line alone. The entry
// list gets the focus back after a start.
void start_entry();
