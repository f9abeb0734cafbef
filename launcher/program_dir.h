#pragma once
#include <string>

// The folder of a program file's path, always ending in "\".
std::u16string program_dir_from_path(const std::u16string& program_path);
// The folder of the running program file, always ending in "\". Uses the whole path, however long.
std::u16string program_dir_get();
