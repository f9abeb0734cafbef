#pragma once
// Command 6: an empty entry with the next id, inserted above the selected one.
void new_entry_command();
