#pragma once
// The magnifier as a separate process, as a user starts it: its windows, its view on the screen,
// and its end.
#include <windows.h>

#include <string>

struct magnifier_process {
  PROCESS_INFORMATION info{};
  HWND form = nullptr;   // the window "Lupe"
  HWND panel = nullptr;  // the panel inside it, whose client area is the view
};

// The program file, as a Windows path (the build dir's Unix path is drive Z: under Wine).
std::wstring magnifier_path();
// Starts the program and waits until its window is up and idle. False if it did not come up.
bool start_magnifier(magnifier_process& m);
// Waits at most ms for the process to end; true with its exit code if it did.
bool wait_for_exit(const magnifier_process& m, DWORD ms, DWORD& exit_code);
// Ends the process if it still runs, and closes the handles.
void end_magnifier(magnifier_process& m);
// The view (the paint box, which fills the panel's client area) in screen coordinates.
RECT view_on_screen(const magnifier_process& m);
// Makes the view that large, by sizing the window around it.
bool set_view_size(const magnifier_process& m, int width, int height);
