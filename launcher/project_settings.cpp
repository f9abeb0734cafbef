#include "project_settings.h"

#include <algorithm>
#include <limits>

#include "settings_file.h"
#include "text.h"

project_settings settings;

const char16_t default_link_host[] = u"www.example.org";
const char16_t default_link_url[] = u"https://www.example.org/qor/";

const char16_t* const entry_groups[6] = {u"Progs_Docs_LogName", u"Progs_Docs_Discription", u"Progs_Docs_Graphic",
                                         u"Progs_Docs_PhyName", u"Progs_Docs_Parameter",  u"Progs_Docs_Keywords"};

namespace {

std::int64_t read_number(const char16_t* key, const char16_t* fallback) {
  return rt_str_to_int(rt_settings_read_string(key, fallback));
}

// Highest id named in the open file: the values of [ID] and the keys of every entry group.
std::int64_t highest_id_in_use() {
  std::int64_t highest = 0;
  if (rt_settings_select_group(u"ID")) {
    rt_settings_entries_rewind();
    while (rt_settings_next_entry()) highest = std::max(highest, rt_str_to_int(rt_settings_entry_value()));
  }
  for (const char16_t* group : entry_groups) {
    if (!rt_settings_select_group(group)) continue;
    rt_settings_entries_rewind();
    while (rt_settings_next_entry()) highest = std::max(highest, rt_str_to_int(rt_settings_entry_key()));
  }
  return highest;
}

std::int64_t following(std::int64_t n) { return n < std::numeric_limits<std::int64_t>::max() ? n + 1 : n; }

}  // namespace

void read_project_settings(project_settings& s, const std::u16string& project_file, const std::u16string& product_title) {
  s = project_settings{};
  rt_settings_open(project_file, 2);

  rt_settings_select_group(u"System");
  s.last_id = read_number(u"LID", u"");
  s.win_x = read_number(u"WinX", u"");
  s.win_y = read_number(u"WinY", u"");
  s.win_std_value = read_number(u"Win_Std", u"1");

  rt_settings_select_group(u"QOR_Config");
  const std::u16string host = default_link_host;
  s.cfg_title = rt_settings_read_string(u"0", product_title);
  s.cfg_link_name = rt_settings_read_string(u"1", host);
  s.cfg_link_url = rt_settings_read_string(u"2", default_link_url);
  s.cfg_link_tooltip = rt_settings_read_string(u"3", u"Sie finden die neueste Version unter " + host);
  s.cfg_background = rt_settings_read_string(u"4", u"dorvex_backup");

  // Ids are positive, so the first one is 1 whatever a hand-edited LID says.
  s.next_id = std::max({following(s.last_id), following(highest_id_in_use()), std::int64_t{1}});
  s.next_id_text = rt_str_from_int(s.next_id);
  rt_settings_close();
}
