#pragma once
// The three readers doing the same jobs the launcher does with its project file: reading it whole,
// showing one entry, and one search pass over every entry's keywords in display order.
#include <cstddef>
#include <string>
#include <vector>

// Where one search pass spends its time, step by step.
struct pass_split {
  double open_s = 0;     // open and read (ours), read and split into lines (line walk)
  double ids_s = 0;      // the walk of [ID]
  double lookups_s = 0;  // the keywords of every id
  double close_s = 0;    // close, or freeing the lines
};

// The groups the launcher reads to show one entry (its title is already in the list).
extern const char16_t* const show_groups[5];

// Ours: the settings service on the real file.
void ours_open_close(const std::u16string& path);
std::vector<std::u16string> ours_show(const std::u16string& path, const std::u16string& id);
// The ids come from a walk of [ID] in the same pass, as the launcher's loader has them.
std::vector<std::u16string> ours_search(const std::u16string& path, pass_split* split = nullptr);
void ours_save(const std::u16string& path, const std::u16string& key, const std::u16string& value);

// The line walk.
void walk_open_close(const std::u16string& path);
std::vector<std::u16string> walk_show(const std::u16string& path, const std::u16string& id);
std::vector<std::u16string> walk_search(const std::u16string& path, pass_split* split = nullptr);

// The profile API (Windows). It has no open: every call finds the file by its path. The search pass
// lists the keys of [ID] once, then looks up the keywords of the first `limit` of them.
std::vector<std::u16string> profile_show(const std::u16string& path, const std::u16string& id);
std::vector<std::u16string> profile_search(const std::u16string& path, std::size_t limit);
