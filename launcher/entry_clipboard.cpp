#include "entry_clipboard.h"

entry_record entry_clipboard;

void copy_entry_command() {}
void paste_entry_command() {}
void cut_entry_command() {}
int control_copy_selection(int /*control*/) { return 0; }
