// Reading a menu item by item, in the process that owns it: used by the probe inside the program, and
// by the driver directly where the system lets another process read the menu.
#include "menu_probe.h"

void menu_probe_read(HMENU menu, int level, menu_probe_block& block) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count && block.count < menu_probe_max_items; ++i) {
    menu_probe_item& item = block.items[block.count++];
    item = {};
    item.level = level;
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_STRING;
    info.dwTypeData = item.text;
    info.cch = menu_probe_max_text - 1;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    item.id = static_cast<int>(info.wID);
    item.type = info.fType;
    item.state = info.fState;
    item.has_picture = info.hbmpChecked != nullptr || info.hbmpUnchecked != nullptr;
    if (info.hSubMenu) {
      item.submenu = 1;
      item.id = 0;
      menu_probe_read(info.hSubMenu, level + 1, block);
    }
  }
}
