#include "menu_build.h"

#include "launcher_state.h"
#include "menu_icons.h"
#include "menu_table.h"
#include "menus.h"
#include "object_numbers.h"
#include "shortcuts.h"
#include "window.h"

namespace {

void add_items(const std::vector<menu_entry>& items) {
  for (const menu_entry& item : items) {
    if (item.command == menu_separator) {
      rt_menu_add_separator();
    } else {
      rt_menu_add_item(item.command, item.text);
    }
  }
}

void add_title(const menu_title& title) {
  rt_menu_add_title(title.text);
  add_items(title.items);
  if (!title.submenu_text.empty()) {
    rt_menu_open_submenu(title.submenu_text);
    add_items(title.submenu_items);
    rt_menu_close_submenu();
  }
}

void icons_set(int menu, const std::vector<int>& commands) {
  const HMENU handle = rt_menu_handle(menu);
  for (int command : commands) menu_item_icon_set(handle, command, menu_item_icon(command));
}

}  // namespace

void build_main_menu() {
  const std::vector<menu_title> bar = main_menu_layout(program.product_title);
  rt_menu_create(main_menu, rt_window_handle(window_main));
  // The first three titles, then the icons, then the rest: the order the items are made in.
  for (std::size_t i = 0; i < 3; ++i) add_title(bar[i]);
  icons_set(main_menu, main_menu_icon_order());
  for (std::size_t i = 3; i < bar.size(); ++i) add_title(bar[i]);
}

void add_fixed_shortcuts() {
  for (const shortcut_entry& s : fixed_shortcut_table()) rt_window_add_shortcut(window_main, s.code, s.command);
}

void build_entry_popup_menu() {
  if (rt_popup_menu_create(entry_popup_menu) == nullptr) return;
  add_items(popup_menu_layout());
}

void popup_menu_icons_set() { icons_set(entry_popup_menu, popup_menu_icon_order()); }

void menu_icons_free() { menu_item_icons_free(); }
