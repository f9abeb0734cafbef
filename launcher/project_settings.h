#pragma once
// The project settings that start-up reads once from the project file's [System] and [QOR_Config].
#include <cstdint>
#include <string>

struct project_settings {
  std::int64_t last_id = 0;
  std::int64_t next_id = 0;
  std::u16string next_id_text;
  std::int64_t win_x = 0;
  std::int64_t win_y = 0;
  std::int64_t win_std_value = 0;
  std::u16string cfg_title;
  std::u16string cfg_link_name;
  std::u16string cfg_link_url;
  std::u16string cfg_link_tooltip;
  std::u16string cfg_background;
};

extern project_settings settings;

// Defaults of the web link, used while the project sets none.
extern const char16_t default_link_host[];
extern const char16_t default_link_url[];

// The six groups that hold an entry's fields under its id.
extern const char16_t* const entry_groups[6];

// Opens, reads and closes the project file; writes nothing. A missing or unreadable file gives
// every default. next_id never names an id already in use: it is LID + 1, or one more than the
// highest id in [ID] or any entry group when that is larger (a hand-edited LID).
void read_project_settings(project_settings& s, const std::u16string& project_file, const std::u16string& product_title);
