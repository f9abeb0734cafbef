#include "entry_save.h"

#include <algorithm>

#include "controls.h"
#include "editor_layout.h"
#include "entry_list_reload.h"
#include "entry_state.h"
#include "entry_store.h"
#include "entry_view.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "text.h"

namespace {

entry_record editor_fields() {
  entry_record r;
  r.title = rt_control_get_text(control_entry_title_edit);
  r.keywords = rt_control_get_text(control_keywords_edit);
  r.description = rt_control_get_text(control_description_edit);
  r.picture_file = rt_control_get_text(control_picture_file_edit);
  r.target_file = rt_control_get_text(control_target_file_edit);
  r.parameter = rt_control_get_text(control_parameter_edit);
  return r;
}

}  // namespace

void editor_fields_set(const entry_record& r) {
  rt_control_set_text(control_entry_title_edit, r.title);
  rt_control_set_text(control_keywords_edit, r.keywords);
  rt_control_set_text(control_description_edit, r.description);
  rt_control_set_text(control_picture_file_edit, r.picture_file);
  rt_control_set_text(control_target_file_edit, r.target_file);
  rt_control_set_text(control_parameter_edit, r.parameter);
}

int save_entry() {
  entry_record record;
  // Read once: a cut that could not be written must not empty the next entry saved.
  if (entry_save.cut_pending == 1) entry_save.cut_pending = 0;
  else record = editor_fields();
  const int id_row = rt_control_get_state(control_entry_id_list);
  selected_entry.selected_id = id_row >= 0 ? rt_control_get_item_text(control_entry_id_list, id_row) : u"";
  if (!write_entry_record(program.project_file, selected_entry.selected_id, record)) {
    // Nothing changed on disk: the lists, the view and the fields stay as they are.
    rt_control_set_text(control_status_line, status_not_saved);
    return 0;
  }

  const std::int64_t row = rt_str_to_int(selected_entry.selected_row_text);
  entry_save.row_to_select = static_cast<int>(std::clamp<std::int64_t>(row, -1, 0x7FFFFFFF));
  entry_lists_reload();

  normal_layout();
  rt_control_set_state(control_entry_list, entry_save.row_to_select);
  show_entry();
  return 1;
}
