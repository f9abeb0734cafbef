#include "settings_editor.h"

#include "controls.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "editor_state.h"
#include "menus.h"
#include "object_numbers.h"

void settings_editor_command(int /*command*/) {}

void settings_editor_save() {}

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
