#pragma once
// Commands 26 to 43 of the menu "Tools": a special character on the clipboard.

// Puts the command's characters on the clipboard, replacing what it held, and says so in the status
// line; when the clipboard cannot be had, says that nothing was copied. Works the same while an
// editor is open. Other numbers do nothing.
void special_char_copy(int command);
