#pragma once
// The show_entry step on a project of 100,000 entries against one of 10, each on a main window of its
// own in a child process of the benchmark (one process holds one main window), timed in alternation:
// the parent asks each child in turn for one timed step and collects the times.
#include <filesystem>
#include <vector>

#include "bench_goals.h"

// The child's side: "--sizes-worker <program folder>". Sets the window up as start-up does, then
// answers the parent's requests on stdin, one line each, until "quit".
int show_entry_sizes_worker(const std::filesystem::path& program_folder);

// The parent's side: makes both projects (their first, middle and last entries with the same small
// picture and texts) under folder, runs both children and adds the rows of the case. False when a
// child cannot be started or shows something else than the entry.
bool show_entry_sizes_case(const std::filesystem::path& folder, std::vector<goal_row>& rows);
