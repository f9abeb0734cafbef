#pragma once
// Menu shortcuts as one number: the key's virtual-key code in the low byte and a bit for each held
// modifier. Letters and digits have their ASCII codes as virtual-key codes, so this part is portable.
#include <string>
#include <string_view>

using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scKeyMask = 0x00FF;

// "Ctrl+A", "Shift+Ctrl+5": modifiers, each followed by "+", then one letter A to Z or digit.
// 0 when the text is no such shortcut.
TShortCut TextToShortCut(std::u16string_view text);
// The text a menu shows beside the item's caption, modifiers in the order Shift, Ctrl, Alt;
// empty for 0 or a key that TextToShortCut does not know.
std::u16string ShortCutToText(TShortCut shortcut);
