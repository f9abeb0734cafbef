#pragma once
// Shortening of texts for the status line: titles of started entries, search terms.
#include <string>

// The text itself when it has at most maximum UTF-16 units; otherwise its first maximum units and
// "...". A maximum below 0 counts as 0.
std::u16string text_ellipsis(const std::u16string& text, int maximum);
