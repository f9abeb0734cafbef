// Fonts on Windows: CreateFontIndirectW and AddFontMemResourceEx.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "fonts.h"
#include "numbered.h"

namespace {

numbered_table<HFONT>& fonts() {
  static numbered_table<HFONT> table;
  return table;
}

std::vector<HANDLE>& memory_fonts() {
  static std::vector<HANDLE> handles;
  return handles;
}

void free_font(int number) {
  HFONT old = nullptr;
  if (numbered_take(fonts(), number, old)) DeleteObject(old);
}

int vertical_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

LOGFONTW font_description(const std::u16string& face, int points, int flags) {
  LOGFONTW font{};
  // Negative: the character height, without the internal leading, as point sizes mean it.
  font.lfHeight = -MulDiv(points, vertical_dpi(), 72);
  font.lfWeight = (flags & rt_font_bold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (flags & rt_font_italic) ? TRUE : FALSE;
  font.lfUnderline = (flags & rt_font_underline) ? TRUE : FALSE;
  font.lfStrikeOut = (flags & rt_font_strike_out) ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = (flags & rt_font_proof) ? PROOF_QUALITY : DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // Longer face names than LOGFONT holds name no font.
  const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy(face.begin(), face.begin() + static_cast<std::ptrdiff_t>(n), font.lfFaceName);
  return font;
}

}  // namespace

std::intptr_t rt_font_load(int number, const std::u16string& face, int points) {
  return rt_font_load_styled(number, face, points, 0);
}

std::intptr_t rt_font_load_styled(int number, const std::u16string& face, int points, int flags) {
  if (number < -1) return 0;
  free_font(number);
  const int slot = numbered_resolve(fonts(), number);
  const LOGFONTW description = font_description(face, points, flags);
  HFONT font = CreateFontIndirectW(&description);
  if (font == nullptr) return 0;
  numbered_put(fonts(), slot, font);
  return number == -1 ? slot : reinterpret_cast<std::intptr_t>(font);
}

std::intptr_t rt_font_handle(int number) {
  HFONT* font = numbered_find(fonts(), number);
  return font != nullptr ? reinterpret_cast<std::intptr_t>(*font) : 0;
}

int rt_font_register_memory(const void* data, std::size_t size) {
  if (data == nullptr || size == 0 || size > MAXDWORD) return 0;
  DWORD added = 0;
  // The system copies the bytes; the fonts are private to the process and not enumerated.
  HANDLE handle = AddFontMemResourceEx(const_cast<void*>(data), static_cast<DWORD>(size), nullptr, &added);
  if (handle == nullptr) return 0;
  memory_fonts().push_back(handle);
  return static_cast<int>(added);
}

void rt_fonts_free_all() {
  for (auto& [number, font] : fonts().objects) DeleteObject(font);
  fonts().objects.clear();
  for (HANDLE handle : memory_fonts()) RemoveFontMemResourceEx(handle);
  memory_fonts().clear();
}
