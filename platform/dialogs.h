#pragma once
// Modal message boxes and the open-file dialog. While one is open, the launcher's other windows
// are disabled and lose their stay-on-top state; all is set back when it closes.
#include <string>

// MessageBoxW with the flags of Windows; returns its result (1 OK, 6 Yes, 7 No, ...), 0 on failure.
int rt_message_box(const std::u16string& title, const std::u16string& text, unsigned flags);

// The full path of the file chosen, however long; the empty text when the dialog was cancelled.
// filter: "description|patterns|..." pairs; index: the filter shown first (0 = first). The default
// path gives the folder the dialog opens in and, when valid, the name put in its name box.
std::u16string rt_file_open_dialog(const std::u16string& title, const std::u16string& default_path,
                                   const std::u16string& filter, int index);
// The filter (0 = first) chosen in the last dialog that was not cancelled; 0 before any.
int rt_file_open_dialog_filter();
