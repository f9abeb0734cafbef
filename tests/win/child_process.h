#pragma once
// A program that a test started: waiting for its end, and ending it when the test is done.
#include <windows.h>

// True once the process ended within ms milliseconds; its exit code then goes to exit_code.
inline bool child_wait_exit(const PROCESS_INFORMATION& info, DWORD ms, DWORD& exit_code) {
  if (!info.hProcess || WaitForSingleObject(info.hProcess, ms) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(info.hProcess, &exit_code) != 0;
}

// Ends the process if it still runs (exit code 99) and releases its handles.
inline void child_end(PROCESS_INFORMATION& info) {
  if (!info.hProcess) return;
  if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(info.hProcess, 99);
    WaitForSingleObject(info.hProcess, 5000);
  }
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  info = {};
}
