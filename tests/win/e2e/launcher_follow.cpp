// Finding the restarted launcher by its window and opening its process.
#include "launcher_follow.h"

#include <set>

namespace {

struct title_search {
  const std::wstring* title;
  DWORD not_process;
  HWND found = nullptr;
};

BOOL CALLBACK find_titled(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<title_search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == s->not_process || !IsWindowVisible(hwnd) || window_title(hwnd) != *s->title) return TRUE;
  s->found = hwnd;
  return FALSE;
}

HWND titled_window(const std::wstring& title, DWORD not_process) {
  title_search s{&title, not_process};
  EnumWindows(find_titled, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace

bool launcher_window_shown(const std::wstring& title, DWORD not_process) {
  return titled_window(title, not_process) != nullptr;
}

bool follow_launcher(launcher_process& next, const std::wstring& title, DWORD not_process, DWORD ms) {
  HWND main = nullptr;
  if (!wait_for([&] { return (main = titled_window(title, not_process)) != nullptr; }, ms)) return false;
  DWORD pid = 0;
  const DWORD thread = GetWindowThreadProcessId(main, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
  if (process == nullptr) return false;
  next = {};
  next.info.hProcess = process;
  next.info.dwProcessId = pid;
  next.info.dwThreadId = thread;
  next.main = main;
  next.thread = thread;
  return true;
}

std::wstring process_program_file(const launcher_process& p) {
  std::wstring path(1024, L'\0');
  DWORD size = static_cast<DWORD>(path.size());
  if (!p.info.hProcess || !QueryFullProcessImageNameW(p.info.hProcess, 0, path.data(), &size)) return {};
  path.resize(size);
  return path;
}

namespace {

BOOL CALLBACK collect_process(HWND hwnd, LPARAM param) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  reinterpret_cast<std::set<DWORD>*>(param)->insert(pid);
  return TRUE;
}

}  // namespace

void end_launchers_in(const launcher_folder& folder, DWORD except) {
  std::set<DWORD> processes;
  EnumWindows(collect_process, reinterpret_cast<LPARAM>(&processes));
  for (DWORD pid : processes) {
    if (pid == except || pid == GetCurrentProcessId()) continue;
    launcher_process p;
    p.info.hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
    if (!p.info.hProcess) continue;
    const std::filesystem::path file = process_program_file(p);
    if (_wcsicmp(file.parent_path().lexically_normal().c_str(), folder.root.lexically_normal().c_str()) == 0) {
      end_launcher(p);
      continue;
    }
    CloseHandle(p.info.hProcess);
  }
}
