#include "launcher_start_time.h"

#include <cstring>
#include <fstream>

#include "bench_windows.h"

namespace {

constexpr double start_limit_s = 120;  // a start that takes longer counts as failed

struct window_search {
  DWORD pid;
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK match_window(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<window_search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != s->pid || !IsWindowVisible(hwnd)) return TRUE;
  // Read without a message to the window, so that a program busy in its start-up is seen as soon as
  // its window shows.
  wchar_t title[128]{};
  InternalGetWindowText(hwnd, title, 128);
  if (std::wcscmp(title, s->title) != 0) return TRUE;
  s->found = hwnd;
  return FALSE;
}

// Whether the window shows what counts as started: for the launcher the entry list (control 0)
// with all rows and row 0 selected; rows < 0: the window alone.
bool ready(HWND hwnd, int rows) {
  if (rows < 0) return true;
  HWND list = GetDlgItem(hwnd, 0);
  if (!list) return false;
  if (SendMessageW(list, LB_GETCOUNT, 0, 0) != rows) return false;
  return rows == 0 || SendMessageW(list, LB_GETCURSEL, 0, 0) == 0;
}

}  // namespace

start_times time_start(const std::wstring& exe, const std::wstring& arguments, const wchar_t* title, int rows,
                       const std::function<void(HWND)>& on_ready) {
  std::wstring command = L"\"" + exe + L"\"" + arguments;
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const double start = now_s();
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &info))
    return {};
  start_times took;
  window_search s{info.dwProcessId, title, nullptr};
  while (now_s() - start < start_limit_s) {
    if (!s.found) {
      EnumWindows(match_window, reinterpret_cast<LPARAM>(&s));
      if (s.found) took.shown = now_s() - start;
    }
    if (s.found && ready(s.found, rows)) {
      took.ready = now_s() - start;
      if (on_ready) on_ready(s.found);
      break;
    }
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) break;
    Sleep(1);
  }
  if (s.found) PostMessageW(s.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info.hProcess, 10000) == WAIT_TIMEOUT) {
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 5000);
  }
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  return took;
}

namespace {

bool write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

bool make_launcher(const std::filesystem::path& root, const std::wstring& program, const std::string& project) {
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  if (!std::filesystem::copy_file(program, root / L"QOR.exe", ec)) return false;
  return project.empty() || write_bytes(root / L"Public" / L"Data" / L"System" / L"QOR.dat", project);
}
