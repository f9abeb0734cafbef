#pragma once
// The menu icons, drawn as the items' check-mark pictures.
#include <windows.h>

// Gives the item of the command its picture from the numbered image, fitted into the system's
// check-mark size over the menu colour, for both check states. An image without a picture leaves
// the item as it is.
void menu_item_icon_set(HMENU menu, int command, int image);
void menu_item_icons_free();
