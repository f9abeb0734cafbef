#pragma once
// The system clipboard's text.
#include <string>

// Replaces what the clipboard holds by text (Unicode text format). Gives up silently when the
// clipboard cannot be opened.
void rt_clipboard_set_text(const std::u16string& text);
// The clipboard's Unicode text; the empty text when it holds none or cannot be opened.
std::u16string rt_clipboard_get_text();
