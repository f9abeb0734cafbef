#pragma once
// A program that a test started: waiting for its end, ending it when the test is done, and the
// arguments of a command line it recorded.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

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

// The arguments of a command line, split as the system splits a program's own.
inline std::vector<std::wstring> arguments_of(const std::wstring& command_line) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(command_line.c_str(), &count);
  if (argv == nullptr) return {};
  std::vector<std::wstring> out(argv, argv + count);
  LocalFree(argv);
  return out;
}
