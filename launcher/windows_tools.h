#pragma once
// The Windows tools of the menu "Extras": calculator, Notepad, Word, Wordpad, on-screen keyboard.

// Commands 47 to 51: empties the status line, starts the tool by its file name alone (as a process
// first, through the shell when that fails) and reports the start. Other numbers do nothing.
void tool_start(int command);
