#pragma once
// The texts the open-file dialog is set up from: its filter list and its start folder and name.
#include <cstddef>
#include <string>

// "description|patterns|description|patterns..." in the form Windows takes: each bar becomes a zero
// and the list ends with two. A last description without patterns is left out.
std::u16string file_dialog_filter(const std::u16string& filter);
// The number of description and pattern pairs in filter.
std::size_t file_dialog_filter_count(const std::u16string& filter);

// Where the dialog starts: the default path split at its last backslash. The name is empty unless
// the part after the backslash is a valid file name.
struct file_dialog_start {
  std::u16string folder;
  std::u16string name;
};
file_dialog_start file_dialog_split(const std::u16string& default_path);

// No control characters and none of " * / \ : < > ? |; the empty text is no name.
bool is_valid_file_name(const std::u16string& name);
