#pragma once
// The search history in the project file: one [System] key per history row, "Search_00" to
// "Search_19". Each call opens the project file, does its work and closes it again.
#include <string>
#include <vector>

// The slot key of row n: "Search_0" and n while n has one digit, "Search_" and n from 10 on.
std::u16string search_slot_key(int n);

// The non-empty values of slots 0 to flags.search_slots_max, in slot order. A missing or
// unreadable file gives none.
std::vector<std::u16string> search_history_read(const std::u16string& project_file);
// Writes each non-empty item under the slot key of its row. Keys of higher slots stay as they are.
void search_history_write(const std::u16string& project_file, const std::vector<std::u16string>& items);
// Empties the value of every slot 0 to flags.search_slots_max that holds one; the keys stay.
void search_history_clear_file(const std::u16string& project_file);
