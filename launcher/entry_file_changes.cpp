#include "entry_file_changes.h"

#include "settings_file.h"
#include "text.h"

namespace {

// The groups of a new entry's empty values and of a deletion, in the order they are touched.
constexpr const char16_t* entry_groups_but_keywords[] = {u"Progs_Docs_LogName", u"Progs_Docs_Discription",
                                                         u"Progs_Docs_Graphic", u"Progs_Docs_PhyName",
                                                         u"Progs_Docs_Parameter"};

}  // namespace

int rewrite_entry_ids(const std::u16string& project_file, const std::vector<std::u16string>& ids) {
  rt_settings_open(project_file, 2);
  rt_settings_remove_group(u"ID");
  // Now pending: the first write puts the group at the end of the file.
  rt_settings_select_group(u"ID");
  for (const std::u16string& id : ids) rt_settings_write_string(id, id);
  return rt_settings_close();
}

new_entry_written write_new_entry(const std::u16string& project_file, const std::u16string& id) {
  new_entry_written result;
  rt_settings_open(project_file, 2);
  for (const char16_t* group : entry_groups_but_keywords) {
    rt_settings_select_group(group);
    rt_settings_write_string(id, u"");
  }
  rt_settings_select_group(u"System");
  rt_settings_write_string(u"LID", id);
  result.last_id = rt_str_to_int(rt_settings_read_string(u"LID", u""));
  result.written = rt_settings_close();
  return result;
}

int remove_entry(const std::u16string& project_file, const std::u16string& id) {
  // A file that cannot be read shows no keys to remove: that must not pass for a done deletion.
  if (!rt_settings_open(project_file, 2)) {
    rt_settings_close();
    return 0;
  }
  for (const char16_t* group : entry_groups_but_keywords) {
    if (rt_settings_select_group(group)) rt_settings_remove_key(id);
  }
  if (rt_settings_select_group(u"ID")) rt_settings_remove_key(id);
  return rt_settings_close();
}
