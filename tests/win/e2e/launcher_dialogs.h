#pragma once
// The modal boxes and dialogs that the launcher shows, read and answered from outside.
#include <windows.h>

#include <string>

// A visible dialog window (class "#32770": message boxes and the open-file dialog) of the process
// whose title is title; nullptr when none is open. An empty title takes any.
HWND open_dialog(DWORD process_id, const std::wstring& title = {});
// Waits at most ms for such a dialog.
HWND wait_for_dialog(DWORD process_id, const std::wstring& title = {}, DWORD ms = 5000);
// A message box's text (its static text control).
std::wstring message_box_text(HWND dialog);
// Whether the dialog has a button with that id (IDYES, IDNO, IDOK, IDCANCEL ...).
bool dialog_has_button(HWND dialog, int id);
// Chooses the dialog's button with that id, as a click on it does.
void press_dialog_button(HWND dialog, int id);
