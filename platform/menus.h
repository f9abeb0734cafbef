#pragma once
// Numbered menus: menu bars of launcher windows and popup menus. Items carry command numbers; a
// chosen item arrives as a menu event with its number. One menu is being built at a time.
#include <windows.h>

#include <string>

// A new, empty menu bar for the window (a live menu under the number is destroyed first). It is not
// attached yet: the first title attaches it. Returns the menu handle, 0 on failure.
HMENU rt_menu_create(int menu, HWND window);
// Goes back to the top level of the menu being built, appends a drop-down with the text and makes it
// the current level; (re)attaches a bar to its window.
void rt_menu_add_title(const std::u16string& text);
// "&" marks the access letter; a TAB separates the right-aligned shortcut text.
void rt_menu_add_item(int command, const std::u16string& text);
void rt_menu_add_separator();
HMENU rt_menu_open_submenu(const std::u16string& text);
void rt_menu_close_submenu();
HMENU rt_popup_menu_create(int menu);
HMENU rt_menu_handle(int menu);
void rt_menu_item_set_text(int menu, int command, const std::u16string& text);
// State 1 greys the item (it cannot be chosen), 0 enables it.
void rt_menu_item_disable(int menu, int command, int state);
// Brings the owner to the foreground and shows the popup there (screen pixels) until it closes.
// Either mouse button chooses; a chosen item arrives as a menu event of the owner. Returns the
// chosen command, 0 when the popup closed without a choice.
int rt_popup_menu_show(int menu, HWND owner, int x, int y);
// True while rt_popup_menu_show shows the menu, so that a procedure called for every message can
// skip the asking of the system when no popup can be under the mouse.
bool rt_popup_menu_showing(int menu);
