#include "shortcut_text.h"

namespace {

struct modifier {
  std::u16string_view text;
  TShortCut bit;
};
constexpr modifier modifiers[] = {{u"Shift+", scShift}, {u"Ctrl+", scCtrl}, {u"Alt+", scAlt}};

bool is_key(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

}  // namespace

TShortCut TextToShortCut(std::u16string_view text) {
  TShortCut held = 0;
  for (bool found = true; found;) {
    found = false;
    for (const modifier& m : modifiers) {
      if (text.substr(0, m.text.size()) != m.text || (held & m.bit) != 0) continue;
      held = static_cast<TShortCut>(held | m.bit);
      text.remove_prefix(m.text.size());
      found = true;
    }
  }
  if (text.size() != 1 || !is_key(text[0])) return 0;
  return static_cast<TShortCut>(held | text[0]);
}

std::u16string ShortCutToText(TShortCut shortcut) {
  const auto key = static_cast<char16_t>(shortcut & scKeyMask);
  if (!is_key(key) || (shortcut & ~(scKeyMask | scShift | scCtrl | scAlt)) != 0) return {};
  std::u16string text;
  for (const modifier& m : modifiers)
    if (shortcut & m.bit) text += m.text;
  text += key;
  return text;
}
