#pragma once
// The show_entry step on a project of 100,000 entries against one of 10, each on a main window of its
// own in a child process of the benchmark (one process holds one main window), timed in alternation:
// the parent asks each child in turn for one timed step and collects the times.
#include <filesystem>
#include <vector>

#include "bench_goals.h"

// The child's side: "--sizes-worker <program folder> <top>". Sets the window up as start-up does,
// with its top edge at top, then answers the parent's requests on stdin, one line each, until "quit".
int show_entry_sizes_worker(const std::filesystem::path& program_folder, int top);

// The parent's side: makes the projects under folder (their first, middle and last entries with the
// same small picture and texts; the big one about 20 MB without descriptions, as the goal was set
// for, and again with every entry described), times each big one against the small one in a pair
// of children and adds the rows. False when a child cannot be started or shows something else than
// the entry.
bool show_entry_sizes_case(const std::filesystem::path& folder, std::vector<goal_row>& rows);
