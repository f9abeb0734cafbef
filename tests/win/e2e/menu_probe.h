#pragma once
// What the menu probe hands back from inside the program it looked at. A menu belongs to the process
// that made it, and Wine does not let another process read it; the probe (menu_probe_hook.dll, hooked
// into the program's thread, as accessibility tools do) reads it there and writes it into a shared
// block that the test made.
#include <windows.h>

inline constexpr wchar_t menu_probe_message_name[] = L"qor_menu_probe_request";
inline constexpr int menu_probe_max_items = 256;
inline constexpr int menu_probe_max_text = 160;

struct menu_probe_item {
  int level;        // 0 for the items of the menu asked for, 1 for those of its submenus, ...
  int id;           // the item's command number (0 for separators and submenus)
  UINT type;        // MFT_ bits
  UINT state;       // MFS_ bits
  int submenu;      // 1 when the item opens a submenu, whose items follow it at level + 1
  int has_picture;  // 1 when a check-mark picture (an icon) is set
  wchar_t text[menu_probe_max_text];
};

struct menu_probe_block {
  LONG done;  // set to 1 by the probe when the block is filled
  int found;  // 1 when the menu existed
  int count;
  menu_probe_item items[menu_probe_max_items];
};

// The shared block and its event: names made of this prefix and the asking process's id.
inline constexpr wchar_t menu_probe_block_prefix[] = L"Local\\qor_menu_probe_block_";
inline constexpr wchar_t menu_probe_event_prefix[] = L"Local\\qor_menu_probe_done_";

// Appends the items of menu (and of its submenus, depth first) to block, at that level.
void menu_probe_read(HMENU menu, int level, menu_probe_block& block);
