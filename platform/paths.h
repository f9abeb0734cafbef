#pragma once
#include <string>

// Everything up to and including the last "\" or "/"; empty when there is none.
// A leading quotation mark is skipped; the scan stops at a "|".
std::u16string rt_path_dir_part(const std::u16string& path);
// Everything after the last "\" or "/". A leading quotation mark is skipped, a closing one ends the name.
std::u16string rt_path_file_part(const std::u16string& path);
