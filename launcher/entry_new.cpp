#include "entry_new.h"

#include <string>
#include <vector>

#include "controls.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "editors_close.h"
#include "entry_file_changes.h"
#include "entry_save.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "project_settings.h"
#include "text.h"

namespace {

std::vector<std::u16string> id_rows() {
  std::vector<std::u16string> ids;
  const int count = rt_control_count_items(control_entry_id_list);
  ids.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int row = 0; row < count; ++row) ids.push_back(rt_control_get_item_text(control_entry_id_list, row));
  return ids;
}

}  // namespace

void new_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  editors_close();

  const int insert_row = rt_control_get_state(control_entry_list);
  const int selected_id_row = rt_control_get_state(control_entry_id_list);
  rt_control_add_item(control_entry_list, insert_row, u"");
  rt_control_add_item(control_entry_id_list, insert_row, settings.next_id_text);
  // The entry that was selected stays selected, one row further down.
  if (insert_row >= 0) {
    rt_control_set_state(control_entry_list, insert_row + 1);
    if (selected_id_row >= 0) rt_control_set_state(control_entry_id_list, selected_id_row + 1);
  }

  if (!rewrite_entry_ids(program.project_file, id_rows())) {
    // The file has no such row: the lists must not show one.
    const int added = insert_row >= 0 ? insert_row : rt_control_count_items(control_entry_list) - 1;
    rt_control_remove_item(control_entry_list, added);
    rt_control_remove_item(control_entry_id_list, added);
    if (insert_row >= 0) {
      rt_control_set_state(control_entry_list, insert_row);
      if (selected_id_row >= 0) rt_control_set_state(control_entry_id_list, selected_id_row);
    }
    rt_control_set_text(control_status_line, status_not_saved);
    return;
  }

  editing_items_back();

  const new_entry_written written = write_new_entry(program.project_file, settings.next_id_text);
  // LID as read back; the id just issued is in [ID] now and is never issued again, written or not.
  settings.last_id = written.last_id;
  settings.next_id = written.last_id + 1;
  settings.next_id_text = rt_str_from_int(settings.next_id);
  if (!written.written) rt_control_set_text(control_status_line, status_not_saved);

  normal_layout();
}
