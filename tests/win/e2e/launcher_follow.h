#pragma once
// Following the launcher across its restart: the new instance is a process the test did not start,
// found by its main window's title among all top-level windows and taken over so that the test can
// drive it and end it like one it started.
#include <string>

#include "launcher_driver.h"

// Waits at most ms for a visible top-level window with that title that belongs to a process other
// than not_process, opens that process and fills next as start_launcher does (no thread handle).
// False when none came.
bool follow_launcher(launcher_process& next, const std::wstring& title, DWORD not_process, DWORD ms = 20000);
// Whether some process other than not_process shows a visible top-level window with that title.
bool launcher_window_shown(const std::wstring& title, DWORD not_process);
// The full path of the process's program file; empty when it cannot be read.
std::wstring process_program_file(const launcher_process& p);
// Ends (exit code 99) every process but except whose program file lies directly in the folder and
// that shows a top-level window: what a restart started that the test did not follow.
void end_launchers_in(const launcher_folder& folder, DWORD except);
