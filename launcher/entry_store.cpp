#include "entry_store.h"

#include "entry_description.h"
#include "settings_file.h"

entry_rows read_entry_rows(const std::u16string& project_file) {
  entry_rows rows;
  // A missing file is left missing: opening it here must not be the change that creates it.
  if (!rt_settings_open(project_file, 2)) {
    rt_settings_close();
    return rows;
  }
  rows.file_found = 1;
  if (rt_settings_select_group(u"ID") && rt_settings_entries_rewind()) {
    while (rt_settings_next_entry()) rows.ids.push_back(rt_settings_entry_value());
  }
  rt_settings_select_group(u"Progs_Docs_LogName");
  rows.titles.reserve(rows.ids.size());
  for (const std::u16string& id : rows.ids) rows.titles.push_back(rt_settings_read_string(id, u""));
  rt_settings_close();
  return rows;
}

namespace {

std::u16string read_in(const char16_t* group, const std::u16string& id) {
  rt_settings_select_group(group);
  return rt_settings_read_string(id, u"");
}

void write_in(const char16_t* group, const std::u16string& id, const std::u16string& value) {
  rt_settings_select_group(group);
  rt_settings_write_string(id, value);
}

}  // namespace

entry_record read_entry_details(const std::u16string& project_file, const std::u16string& id) {
  entry_record r;
  rt_settings_open(project_file, 2);
  r.description = description_from_stored(read_in(u"Progs_Docs_Discription", id));
  r.picture_file = read_in(u"Progs_Docs_Graphic", id);
  r.target_file = read_in(u"Progs_Docs_PhyName", id);
  r.keywords = read_in(u"Progs_Docs_Keywords", id);
  r.parameter = read_in(u"Progs_Docs_Parameter", id);
  rt_settings_close();
  return r;
}

int write_entry_record(const std::u16string& project_file, const std::u16string& id, const entry_record& record) {
  rt_settings_open(project_file, 2);
  write_in(u"Progs_Docs_LogName", id, record.title);
  write_in(u"Progs_Docs_Discription", id, description_to_stored(record.description));
  write_in(u"Progs_Docs_Graphic", id, record.picture_file);
  write_in(u"Progs_Docs_PhyName", id, record.target_file);
  write_in(u"Progs_Docs_Keywords", id, record.keywords);
  write_in(u"Progs_Docs_Parameter", id, record.parameter);
  return rt_settings_close();
}
