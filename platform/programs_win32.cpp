// Program start on Windows: CreateProcessW, and ShellExecuteExW for what is not a program.
#include <windows.h>
#include <shellapi.h>

#include "paths.h"
#include "program_command.h"
#include "programs.h"

namespace {

const wchar_t* wide_or_null(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

bool run_process(const std::u16string& program, const std::u16string& parameters, const std::wstring& folder,
                 int flags) {
  std::wstring line = wide(program_command_line(program, parameters));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  DWORD creation = NORMAL_PRIORITY_CLASS;
  if (flags & rt_program_hidden) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    // A console of its own that has no window at all. A new console merely asked to start hidden
    // is still shown where the default terminal is Windows Terminal.
    creation |= CREATE_NO_WINDOW;
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, creation, nullptr, wide_or_null(folder), &startup,
                      &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  if (flags & rt_program_wait) WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  return true;
}

bool run_shell(const std::u16string& program, const std::u16string& parameters, const std::u16string& folder,
               int flags) {
  const std::wstring file = wide(program_shell_file(program));
  const std::wstring params = wide(parameters);
  const std::wstring dir = wide(folder.empty() ? rt_path_dir_part(program) : folder);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // NOASYNC: the launcher may end soon after a start (restart), before a deferred start was made.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  if (flags & rt_program_wait) info.fMask |= SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = file.c_str();
  info.lpParameters = wide_or_null(params);
  info.lpDirectory = wide_or_null(dir);
  info.nShow = (flags & rt_program_hidden) ? SW_HIDE : SW_SHOWNORMAL;
  if (!ShellExecuteExW(&info)) return false;
  // No process when the shell handed the file to a program that was already running.
  if (info.hProcess != nullptr) {
    WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hProcess);
  }
  return true;
}

}  // namespace

int rt_program_run(const std::u16string& program, const std::u16string& parameters, const std::u16string& folder,
                   int flags) {
  if (program.empty()) return 0;
  if (run_process(program, parameters, wide(folder), flags)) return 1;
  return run_shell(program, parameters, folder, flags) ? 1 : 0;
}
