#pragma once
// Files, paths and environment of the Windows platform layer.
#include <cstdint>
#include <string>

// Size in bytes; -2 for a folder (or an existing drive); -1 when nothing is there. Uses the whole path.
std::int64_t rt_file_size(const std::u16string& path);
int rt_file_delete(const std::u16string& path);
std::u16string rt_env_get(const std::u16string& name);

// Numbered text files (UTF-8 without byte-order mark). Number -1: the layer picks one and returns it
// as the result instead of the handle. Functions on a number that names no open file do nothing.
std::intptr_t rt_file_create(int number, const std::u16string& path);
std::intptr_t rt_file_open_read(int number, const std::u16string& path);
std::int64_t rt_file_write_string(int number, const std::u16string& text);
std::u16string rt_file_read_line(int number);
int rt_file_at_end(int number);
void rt_file_close(int number);
void rt_files_close_all();  // program end: write out buffers and close every file
