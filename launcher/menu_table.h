#pragma once
// The launcher's two menus as data: every title, item text, separator and icon, in menu order.
// Building them over the platform layer is menu_build's job.
#include <string>
#include <vector>

inline constexpr int menu_separator = 0;  // an item number that stands for a separator line

// One item of a menu: its command (menu_separator for a separator line).
struct menu_entry {
  int command = menu_separator;
  std::u16string text;
};

// One title of the menu bar with its items; `submenu` is set for the help title's submenu.
struct menu_title {
  std::u16string text;
  std::vector<menu_entry> items;
  std::u16string submenu_text;
  std::vector<menu_entry> submenu_items;
};

// The item text of a command, with its access key and, after a TAB, its shortcut's name. The
// About item names the product title. Empty for a number that has no item.
std::u16string menu_item_text(int command, const std::u16string& product_title);

// The menu bar, title by title, in order.
std::vector<menu_title> main_menu_layout(const std::u16string& product_title);

// The entry popup menu's items from top to bottom.
std::vector<menu_entry> popup_menu_layout();

// An item's icon: the image number, or 0 for none.
int menu_item_icon(int command);

// The commands of the menu bar that get their icons, in the order they get them.
const std::vector<int>& main_menu_icon_order();
// The same for the popup menu.
const std::vector<int>& popup_menu_icon_order();

// A keyboard shortcut of the main window: key code with modifier bits, and its command.
struct shortcut_entry {
  int code = 0;
  int command = 0;
};
// Ctrl+F, Ctrl+Q and Return: always present, added after the editing shortcuts.
const std::vector<shortcut_entry>& fixed_shortcut_table();
inline constexpr int shortcut_return_code = 0x0D;
