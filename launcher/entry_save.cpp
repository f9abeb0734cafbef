#include "entry_save.h"

#include <algorithm>

#include "controls.h"
#include "entry_list.h"
#include "entry_state.h"
#include "entry_store.h"
#include "entry_view.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "text.h"
#include "window.h"
#include "window_geometry.h"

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

// The editor rows go out of view, and what the editor had disabled comes back.
void normal_layout() {
  for (int command : {cmd_edit_entry, cmd_edit_title_bar, cmd_edit_link, cmd_edit_link_tooltip, cmd_edit_background})
    rt_menu_item_disable(main_menu, command, 0);
  rt_control_disable(control_entry_list, 0);
  const int height = geometry.main_height_full - geometry.editor_panel_height;
  rt_window_resize(window_main, rt_keep, rt_keep, rt_keep, height);
  rt_window_resize(window_night_tint, rt_keep, rt_keep, rt_keep, height);
  rt_control_disable(control_start_button, 0);
}

}  // namespace

void save_entry() {
  entry_record record;
  if (entry_save.cut_pending == 1) {
    entry_save.cut_pending = 0;
  } else {
    record = editor_fields();
  }
  const int id_row = rt_control_get_state(control_entry_id_list);
  selected_entry.selected_id = id_row >= 0 ? rt_control_get_item_text(control_entry_id_list, id_row) : u"";
  write_entry_record(program.project_file, selected_entry.selected_id, record);

  rt_control_clear_items(control_entry_list);
  rt_control_clear_items(control_entry_id_list);
  const std::int64_t row = rt_str_to_int(selected_entry.selected_row_text);
  entry_save.row_to_select = static_cast<int>(std::clamp<std::int64_t>(row, -1, 0x7FFFFFFF));
  load_entry_lists();

  normal_layout();
  rt_control_set_state(control_entry_list, entry_save.row_to_select);
  show_entry();
}
