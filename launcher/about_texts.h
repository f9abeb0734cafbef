#pragma once
// The four About lines, which the program holds only enciphered (hexadecimal digit pairs, see
// text_decipher.h). The key is not a secret: the lines are shown to every user in the About box.
// To change a line, put its new plain text in tests/about_texts_test.cpp: the failing test prints
// the digit pairs to paste here.

// The nine-character key all four lines are enciphered with.
extern const char16_t about_key[];
// The enciphered lines a, b, c and d, in this order.
extern const char16_t* const about_lines_stored[4];

// Start-up: deciphers the four lines into program.about_line_a to about_line_d.
void about_texts_decipher();
