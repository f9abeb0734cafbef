#pragma once
// Before anything is timed: each reader must give the generator's values, for a sample of keys
// (names in other case and missing keys among them) and for the jobs that are timed.
#include <string>

#include "project_generator.h"

// Prints each wrong answer (the first few) and returns how many there were.
std::size_t check_ours_and_walk(const project_data& project, const std::u16string& path, const std::u16string& show_id);
std::size_t check_profile(const project_data& project, const std::u16string& path, const std::u16string& show_id,
                          std::size_t search_limit, bool print);
