#pragma once
// The open-file dialog that the launcher shows, read and answered from outside: its title, the
// folder it shows, the name in its name box, its filters, and a file typed in and opened.
#include <windows.h>

#include <string>
#include <vector>

// A visible dialog window of the process that has a file name box; nullptr when none is open.
HWND open_file_dialog(DWORD process_id);
// Waits at most ms for one.
HWND wait_for_file_dialog(DWORD process_id, DWORD ms = 5000);
// The edit field of the name box (inside the name combo box where the dialog has one).
HWND file_name_box(HWND dialog);
std::wstring file_name_text(HWND dialog);
// The name of the folder that the dialog shows (the chosen row of its "Look in" box).
std::wstring shown_folder_name(HWND dialog);
// The descriptions of the filter box's rows, and the row chosen there (-1 when none).
std::vector<std::wstring> filter_names(HWND dialog);
int filter_selection(HWND dialog);
// Types the name (a full path, or a name in the shown folder) into the name box and presses Open.
void open_file_named(HWND dialog, const std::wstring& name);
// Presses Cancel.
void cancel_file_dialog(HWND dialog);
