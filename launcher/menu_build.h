#pragma once
// Builds the launcher's menus and keyboard shortcuts over the platform layer.

// Menu bar 0 on the main window, its items given their icons after the third title.
void build_main_menu();
// Ctrl+F, Ctrl+Q and Return, after the editing shortcuts.
void add_fixed_shortcuts();
// Popup menu 14 with its items; the icons come with popup_menu_icons_set once the global callback
// is in place.
void build_entry_popup_menu();
void popup_menu_icons_set();
// Releases the menus' check-mark pictures (program end).
void menu_icons_free();
