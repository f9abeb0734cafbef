#pragma once
// The editing shortcuts of the main window, added and removed together: they are taken away while
// an editor is open so that these keys cut, copy and paste in its fields.
#include "object_numbers.h"

struct edit_shortcut {
  int code;     // virtual key plus the Ctrl bit 0x20000
  int command;
};

// In the order they are added; Return comes last and is never removed.
inline constexpr edit_shortcut edit_shortcut_table[7] = {
    {0x20045, cmd_edit_entry},    // Ctrl+E
    {0x20043, cmd_copy_entry},    // Ctrl+C
    {0x20056, cmd_paste_entry},   // Ctrl+V
    {0x20058, cmd_cut_entry},     // Ctrl+X
    {0x20044, cmd_delete_entry},  // Ctrl+D
    {0x2004E, cmd_new_entry},     // Ctrl+N
    {0x0D, cmd_return_key},       // Return: routed by the focused control
};
inline constexpr int edit_shortcut_removable = 6;

// The argument of set_edit_shortcuts: 1 add, 0 remove.
extern int edit_shortcuts_on;

// edit_shortcuts_on 1: adds all seven to the main window in table order; 0: removes the first six.
void set_edit_shortcuts();
// Disable or enable items 2, 8, 9, 10 and 11 of the main menu, in this order.
void edit_menu_disable();
void edit_menu_enable();
// What the entry commands give back first: the editing items enabled and the shortcuts added.
void editing_items_back();
