#pragma once
// Numbered fonts, and fonts registered from memory for this process only.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int rt_font_underline = 0x4;
constexpr int rt_font_strike_out = 0x8;
constexpr int rt_font_proof = 0x10;  // proof-quality drawing
constexpr int rt_font_bold = 0x100;
constexpr int rt_font_italic = 0x200;

// Creates the font under number (freeing the font the number named). The height is points at the
// display's vertical resolution (96 dots per inch when it cannot be read). Returns the native font
// handle, or for number -1 the number picked; 0 on failure. A face the system lacks is replaced by
// its nearest font.
std::intptr_t rt_font_load(int number, const std::u16string& face, int points);
std::intptr_t rt_font_load_styled(int number, const std::u16string& face, int points, int flags);
// The native handle of font number; 0 if none.
std::intptr_t rt_font_handle(int number);

// Makes the fonts of a font file's bytes known to this process only, until rt_fonts_free_all.
// Returns the number of fonts added, 0 on failure. The bytes may be freed afterwards.
int rt_font_register_memory(const void* data, std::size_t size);

// Program end: deletes every numbered font and removes the fonts registered from memory.
void rt_fonts_free_all();
