#pragma once
// The texts of the menu "?": the About box and the three help texts, each with its caption. Lines
// end with a CR; the rule under a help text's heading ends with two, so an empty line follows it.
#include <string>

// The About box (command 55): product title with " (Editor)", the version, the third and fourth
// About line, an empty line and the first About line. Built from the launcher's state.
std::u16string about_box_text();
// "About " and the product title.
std::u16string about_box_caption();

// The help text of command 56, 57 or 58; empty for another number.
std::u16string help_text(int command);
// The product title and " - Hilfe zu ...".
std::u16string help_box_caption();
