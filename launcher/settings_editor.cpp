#include "settings_editor.h"

#include <initializer_list>

#include "controls.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "editor_state.h"
#include "entry_save.h"
#include "launcher_restart.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "project_config_write.h"
#include "project_settings.h"

namespace {

// Which of the row's labels, fields and browse button each editor shows; the rest of them it hides.
struct settings_editor_row {
  int command;
  std::initializer_list<int> shown;
  std::initializer_list<int> hidden;
};

const settings_editor_row editor_rows[] = {
    {cmd_edit_title_bar,
     {control_title_bar_label, control_title_bar_edit},
     {control_link_name_label, control_link_address_label, control_link_tooltip_label, control_background_label,
      control_link_name_edit, control_link_address_edit, control_link_tooltip_edit, control_background_edit,
      control_background_browse_button}},
    {cmd_edit_link,
     {control_link_name_label, control_link_address_label, control_link_name_edit, control_link_address_edit},
     {control_title_bar_label, control_link_tooltip_label, control_background_label, control_title_bar_edit,
      control_link_tooltip_edit, control_background_edit, control_background_browse_button}},
    {cmd_edit_link_tooltip,
     {control_link_tooltip_label, control_link_tooltip_edit},
     {control_title_bar_label, control_link_name_label, control_link_address_label, control_background_label,
      control_title_bar_edit, control_link_name_edit, control_link_address_edit, control_background_edit,
      control_background_browse_button}},
    {cmd_edit_background,
     {control_background_label, control_background_edit, control_background_browse_button},
     {control_title_bar_label, control_link_name_label, control_link_address_label, control_link_tooltip_label,
      control_title_bar_edit, control_link_name_edit, control_link_address_edit, control_link_tooltip_edit}},
};

constexpr int settings_items[] = {cmd_edit_title_bar, cmd_edit_link, cmd_edit_link_tooltip, cmd_edit_background};

// Every editor's menu: item 2 and the other settings items disabled. The link editor gets there
// through the editing items' common switch; the tooltip editor leaves its own item as it is.
void settings_menu_set(int command) {
  if (command == cmd_edit_link) {
    edit_menu_disable();
    rt_menu_item_disable(main_menu, cmd_edit_link, 0);
    return;
  }
  rt_menu_item_disable(main_menu, cmd_edit_entry, 1);
  for (int item : settings_items)
    if (item != command) rt_menu_item_disable(main_menu, item, 1);
  if (command != cmd_edit_link_tooltip) rt_menu_item_disable(main_menu, command, 0);
}

// What the fields hold now, as settings.
project_settings typed_settings() {
  project_settings typed = settings;
  typed.cfg_title = rt_control_get_text(control_title_bar_edit);
  typed.cfg_link_name = rt_control_get_text(control_link_name_edit);
  typed.cfg_link_url = rt_control_get_text(control_link_address_edit);
  typed.cfg_link_tooltip = rt_control_get_text(control_link_tooltip_edit);
  typed.cfg_background = rt_control_get_text(control_background_edit);
  return typed;
}

}  // namespace

void settings_editor_command(int command) {
  const settings_editor_row* row = nullptr;
  for (const settings_editor_row& r : editor_rows)
    if (r.command == command) row = &r;
  // The settings items are disabled while the entry editor is open; a command that comes anyway
  // would leave both rows open.
  if (row == nullptr || editor.edit_mode_active == 1) return;
  edit_shortcuts_on = 0;
  set_edit_shortcuts();
  // All five, whichever editor opens: the save writes every field.
  rt_control_set_text(control_title_bar_edit, settings.cfg_title);
  rt_control_set_text(control_link_name_edit, settings.cfg_link_name);
  rt_control_set_text(control_link_address_edit, settings.cfg_link_url);
  rt_control_set_text(control_link_tooltip_edit, settings.cfg_link_tooltip);
  rt_control_set_text(control_background_edit, settings.cfg_background);
  settings_menu_set(command);
  for (int c : row->shown) rt_control_hide(c, 0);
  rt_control_hide(control_settings_save_button, 0);
  rt_control_hide(control_settings_cancel_button, 0);
  for (int c : row->hidden) rt_control_hide(c, 1);
  main_height_set(height_settings);
  editor.settings_editor_open = command;
  settings_row_set_open(1);
}

void settings_editor_save() {
  if (editor.settings_editor_open == 0) return;  // a closed row does not save
  const project_settings typed = typed_settings();
  if (!write_project_config(program.project_file, typed)) {
    // Nothing was kept: no restart, and the editor stays open with what was typed.
    rt_control_set_text(control_status_line, status_not_saved);
    return;
  }
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
  settings = typed;
  main_height_set(height_normal);
  for (int c : {control_title_bar_label, control_link_name_label, control_link_address_label,
                control_link_tooltip_label, control_background_label, control_title_bar_edit, control_link_name_edit,
                control_link_address_edit, control_link_tooltip_edit, control_background_edit,
                control_settings_save_button, control_settings_cancel_button})
    rt_control_hide(c, 1);
  edit_menu_enable();
  editor.settings_editor_open = 0;
  settings_row_set_open(0);
  launcher_restart();
}

void settings_editor_cancel() {
  if (editor.settings_editor_open == 0) return;
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
  main_height_set(height_normal);
  for (int c : {control_title_bar_label, control_title_bar_edit, control_link_name_edit, control_settings_save_button,
                control_settings_cancel_button})
    rt_control_hide(c, 1);
  edit_menu_enable();
  editor.settings_editor_open = 0;
  settings_row_set_open(0);
}
