#pragma once
// The menu "?": the About box and the three help texts, each in a modal message box with the
// information icon and one OK button. They work at any time, also while an editor is open.

// Command 55.
void about_box_command();
// Commands 56, 57 and 58; other numbers do nothing.
void help_box_command(int command);
