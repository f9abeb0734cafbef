#include "magnifier_process.h"

#include "child_process.h"

namespace {

struct search {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK match_form(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t cls[32]{};
  GetClassNameW(hwnd, cls, 32);
  if (pid != s->pid || std::wstring(cls) != L"TForm1" || !IsWindowVisible(hwnd)) return TRUE;
  s->found = hwnd;
  return FALSE;
}

}  // namespace

std::wstring magnifier_path() {
  std::string path = QOR_MAGNIFIER_EXE;
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  std::wstring wide(path.begin(), path.end());
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return wide;
}

bool start_magnifier(magnifier_process& m) {
  std::wstring exe = magnifier_path();
  std::wstring command = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m.info))
    return false;
  WaitForInputIdle(m.info.hProcess, 5000);
  const ULONGLONG end = GetTickCount64() + 5000;
  search s{m.info.dwProcessId, nullptr};
  while (!s.found && GetTickCount64() < end) {
    EnumWindows(match_form, reinterpret_cast<LPARAM>(&s));
    if (!s.found) Sleep(5);
  }
  m.form = s.found;
  m.panel = m.form ? FindWindowExW(m.form, nullptr, L"TPanel", nullptr) : nullptr;
  return m.panel != nullptr;
}

bool wait_for_exit(const magnifier_process& m, DWORD ms, DWORD& exit_code) {
  return child_wait_exit(m.info, ms, exit_code);
}

void end_magnifier(magnifier_process& m) {
  child_end(m.info);
  m = {};
}

RECT view_on_screen(const magnifier_process& m) {
  RECT r{};
  GetClientRect(m.panel, &r);
  MapWindowPoints(m.panel, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool set_view_size(const magnifier_process& m, int width, int height) {
  RECT outer{};
  GetWindowRect(m.form, &outer);
  const RECT view = view_on_screen(m);
  const int extra_w = (outer.right - outer.left) - (view.right - view.left);
  const int extra_h = (outer.bottom - outer.top) - (view.bottom - view.top);
  SetWindowPos(m.form, nullptr, 0, 0, width + extra_w, height + extra_h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT now = view_on_screen(m);
  return now.right - now.left == width && now.bottom - now.top == height;
}
