#pragma once
// The special characters of the menu "Tools": for each of the commands 26 to 43 the text it puts on
// the clipboard and the texts its menu item and the status line show. The long runs are shown
// shorter than they are copied, and the TAB is shown as "[TAB]".
#include <string>

// The characters command puts on the clipboard, without a line end; empty for another number.
std::u16string special_char_clipboard_text(int command);
// The menu item: "Sonderzeichen "..." in Zwischenablage kopieren"; empty for another number.
std::u16string special_char_item_text(int command);
// The status line after the copy (status_char_copied): singular for one character, plural for a
// run of them; empty for another number.
std::u16string special_char_status_text(int command);
// The status line when the clipboard could not be opened and nothing was copied.
std::u16string special_char_not_copied_text(int command);
