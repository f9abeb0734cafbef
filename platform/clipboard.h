#pragma once
// The system clipboard's text.
#include <string>

// Replaces what the clipboard holds by text (Unicode text format). 1 when the clipboard holds the
// text afterwards; 0 when it could not be opened (another program holds it) or would not take the
// text, and then nothing was copied.
int rt_clipboard_set_text(const std::u16string& text);
// The clipboard's Unicode text; the empty text when it holds none or cannot be opened.
std::u16string rt_clipboard_get_text();
