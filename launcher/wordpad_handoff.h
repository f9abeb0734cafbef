#pragma once
// Handing the selected entry's description to Wordpad (menu "Extras", command 46).
#include <string>

struct wordpad_state {
  std::u16string wordpad_exe;   // "Wordpad.exe"
  std::u16string wordpad_text;  // the description handed over
  int wordpad_text_set = 0;     // 1 once the text was sent in the current hand-off
};

extern wordpad_state wordpad;

// Command 46: with a description, starts Wordpad and puts the description, in font 6, into its
// edit window; without one, says so in the status line.
void description_wordpad_command();

// Starts wordpad.wordpad_exe, waits up to about two seconds for its "WordPadClass" window, sends its
// "RICHEDIT50W" child font 6 and wordpad.wordpad_text, and then closes up to two "NativeHWNDHost"
// windows. Blocks the caller meanwhile.
void open_description_in_wordpad();
