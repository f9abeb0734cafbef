#include "entry_editor.h"

#include <windows.h>

#include "controls.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "editor_state.h"
#include "entry_save.h"
#include "entry_state.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "search_bar.h"
#include "settings_editor.h"
#include "text.h"

namespace {

constexpr int settings_row[] = {control_title_bar_label,  control_link_name_label,   control_link_address_label,
                                control_link_tooltip_label, control_background_label, control_title_bar_edit,
                                control_link_name_edit,   control_link_address_edit, control_link_tooltip_edit,
                                control_background_edit,  control_background_browse_button,
                                control_settings_save_button, control_settings_cancel_button};

// What finishing and cancelling share before the window goes back to its normal layout.
void leave_edit_mode() {
  editor.edit_mode_active = 0;
  flags.search_bar_shown = 0;
  rt_menu_item_disable(main_menu, cmd_toggle_search, 0);
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
}

}  // namespace

void edit_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  editor.edit_mode_active = 1;
  hide_search_bar();
  search_item_text_set(0);
  rt_menu_item_disable(main_menu, cmd_toggle_search, 1);
  edit_shortcuts_on = 0;
  set_edit_shortcuts();
  selected_entry.selected_row_text = rt_str_from_int(rt_control_get_state(control_entry_list));
  rt_control_disable(control_entry_list, 1);
  rt_control_disable(control_start_button, 1);
  for (int item : {cmd_edit_title_bar, cmd_edit_link, cmd_edit_link_tooltip, cmd_edit_background})
    rt_menu_item_disable(main_menu, item, 1);
  // Item 2 stays usable to fill the fields again; a settings editor open until now had disabled it.
  rt_menu_item_disable(main_menu, cmd_edit_entry, 0);
  // A settings editor that was open is left without writing.
  for (int c : settings_row) rt_control_hide(c, 1);
  editor.settings_editor_open = 0;
  settings_row_set_open(0);
  entry_row_set_open(1);
  main_height_set(height_entry);
  // What show_entry last read for the selected entry.
  entry_record shown;
  shown.title = selected_entry.selected_row_title;
  shown.keywords = selected_entry.entry_keywords;
  shown.description = selected_entry.entry_description;
  shown.picture_file = selected_entry.entry_picture_file;
  shown.target_file = selected_entry.entry_target_file;
  shown.parameter = selected_entry.entry_parameter;
  editor_fields_set(shown);
}

void finish_entry_edit() {
  editor.enter_handled = 1;
  if (editor.edit_mode_active != 1) return;  // a closed row does not save
  // The editor closes only once the file holds what was typed.
  if (!save_entry()) return;
  leave_edit_mode();
}

void entry_edit_cancel() {
  if (editor.edit_mode_active != 1) return;
  leave_edit_mode();
  normal_layout();
  rt_control_focus(control_entry_list);
}

int edit_insert_text(int control, const std::u16string& text) {
  const std::wstring wide(text.begin(), text.end());
  // wParam FALSE: the replacement is not recorded for the control's undo.
  return static_cast<int>(
      SendMessageW(rt_control_handle(control), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str())));
}
