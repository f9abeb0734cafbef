#include "entry_state.h"

#include "entry_store.h"
#include "text.h"

selected_entry_state selected_entry;
entry_save_state entry_save;

void select_entry_row(selected_entry_state& s, int row, const std::u16string& title, const std::u16string& id) {
  s.selected_row = row;
  s.selected_row_text = rt_str_from_int(row);
  s.selected_row_title = title;
  s.selected_id = id;
}

void read_selected_entry(selected_entry_state& s, const std::u16string& project_file, const std::u16string& data_dir) {
  const entry_record r = read_entry_details(project_file, s.selected_id);
  s.entry_description = r.description;
  s.entry_picture_file = r.picture_file;
  s.entry_target_file = r.target_file;
  s.entry_keywords = r.keywords;
  s.entry_parameter = r.parameter;
  s.pics_dir_rel = data_dir + u"pics\\";
  s.entry_picture_rel = s.pics_dir_rel + s.entry_picture_file;
  s.progs_dir_rel = data_dir + u"progs&docs\\";
  s.entry_target_rel = s.progs_dir_rel + s.entry_target_file;
}
