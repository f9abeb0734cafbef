#include "edit_shortcuts.h"

#include "menus.h"
#include "shortcuts.h"

int edit_shortcuts_on = 0;

namespace {

constexpr int edit_menu_items[] = {cmd_edit_entry, cmd_edit_title_bar, cmd_edit_link, cmd_edit_link_tooltip,
                                   cmd_edit_background};

void edit_menu_set_disabled(int state) {
  for (int item : edit_menu_items) rt_menu_item_disable(main_menu, item, state);
}

}  // namespace

void set_edit_shortcuts() {
  if (edit_shortcuts_on == 1) {
    for (const edit_shortcut& s : edit_shortcut_table) rt_window_add_shortcut(window_main, s.code, s.command);
    return;
  }
  for (int i = 0; i < edit_shortcut_removable; ++i) rt_window_remove_shortcut(window_main, edit_shortcut_table[i].code);
}

void edit_menu_disable() { edit_menu_set_disabled(1); }
void edit_menu_enable() { edit_menu_set_disabled(0); }

void editing_items_back() {
  edit_menu_enable();
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
}
