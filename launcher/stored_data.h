#pragma once
#include <cstdint>
// The pictures and fonts stored in the program.

// Registers the two stored fonts for this process and loads fonts 200 and 201 at 14 points.
// Failures pass silently.
void stored_fonts_load();

// Decodes the twelve stored menu icons into images 19 to 30; an icon that fails stays empty.
void menu_icons_load();

// Decodes the built-in background picture into the image; non-zero on success.
std::intptr_t default_background_load(int image);
