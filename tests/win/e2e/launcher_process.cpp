// The launcher's process and what a user's tools see of its windows and controls from outside.
#include <vector>

#include "launcher_driver.h"
#include "child_process.h"
#include "real_input.h"

namespace {

struct window_search {
  DWORD pid;
  std::vector<top_window> found;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<window_search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != s->pid) return TRUE;
  wchar_t cls[64]{};
  GetClassNameW(hwnd, cls, 64);
  s->found.push_back({hwnd, window_title(hwnd), cls, IsWindowVisible(hwnd) != 0});
  return TRUE;
}

}  // namespace

std::vector<top_window> process_windows(DWORD process_id) {
  window_search s{process_id, {}};
  EnumWindows(collect, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

bool start_launcher(launcher_process& p, const std::filesystem::path& program, const std::wstring& title, DWORD ms) {
  const std::wstring exe = program.wstring();
  const std::wstring folder = program.parent_path().wstring();
  std::wstring command = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &p.info))
    return false;
  wait_for(
      [&] {
        for (const top_window& w : process_windows(p.info.dwProcessId))
          if (w.visible && w.title == title) p.main = w.hwnd;
        return p.main != nullptr || WaitForSingleObject(p.info.hProcess, 0) == WAIT_OBJECT_0;
      },
      ms);
  if (p.main) p.thread = GetWindowThreadProcessId(p.main, nullptr);
  return p.main != nullptr;
}

bool wait_for_exit(const launcher_process& p, DWORD ms, DWORD& exit_code) {
  return child_wait_exit(p.info, ms, exit_code);
}

void end_launcher(launcher_process& p) {
  child_end(p.info);
  p = {};
}

std::wstring window_title(HWND hwnd) {
  // WM_GETTEXT rather than GetWindowText: the latter does not ask a window of another process.
  const LRESULT n = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (n <= 0) return {};
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  const LRESULT got = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

RECT outer_rect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

RECT client_on_screen(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

SIZE client_size(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return {r.right - r.left, r.bottom - r.top};
}

layered_state layered_alpha(HWND hwnd) {
  layered_state s;
  s.layered = (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  if (GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags)) {
    s.alpha_set = (flags & LWA_ALPHA) != 0;
    s.alpha = alpha;
  }
  return s;
}

control_state read_control(HWND main, int number) {
  control_state s;
  HWND c = GetDlgItem(main, number);
  if (!c) return s;
  s.exists = true;
  s.visible = (GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE) != 0;
  s.enabled = IsWindowEnabled(c) != 0;
  GetWindowRect(c, &s.rect);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&s.rect), 2);
  s.text = window_title(c);
  return s;
}

std::vector<std::wstring> list_rows(HWND main, int number) {
  std::vector<std::wstring> rows;
  HWND c = GetDlgItem(main, number);
  if (!c) return rows;
  const LRESULT count = SendMessageW(c, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT n = SendMessageW(c, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    std::wstring text(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
    const LRESULT got = SendMessageW(c, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    rows.push_back(text);
  }
  return rows;
}

int list_selection(HWND main, int number) {
  HWND c = GetDlgItem(main, number);
  return c ? static_cast<int>(SendMessageW(c, LB_GETCURSEL, 0, 0)) : -1;
}

int focused_control(const launcher_process& p) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(p.thread, &info) || !info.hwndFocus) return -1;
  HWND h = info.hwndFocus;
  while (h && GetAncestor(h, GA_PARENT) != p.main) h = GetAncestor(h, GA_PARENT);
  return h ? GetDlgCtrlID(h) : -1;
}

void send_command(HWND main, int command) {
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(command), 0), 0);
}

void request_close(HWND main) { PostMessageW(main, WM_CLOSE, 0, 0); }

POINT close_box(HWND hwnd) {
  const RECT r = outer_rect(hwnd);
  for (int y = r.top; y < r.top + 40; ++y)
    for (int x = r.right - 1; x > r.right - 60; --x)
      if (SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 3, y + 3};
  return {-1, -1};
}

bool bring_window_to_front(HWND hwnd) {
  return wait_for(
      [&] {
        if (GetForegroundWindow() == hwnd) return true;
        SetForegroundWindow(hwnd);
        return false;
      },
      3000);
}

void press(std::initializer_list<WORD> keys) { press_keys(keys); }

namespace {

void button(POINT p, DWORD down, DWORD up) {
  SetCursorPos(p.x, p.y);
  INPUT in[2]{};
  in[0].type = INPUT_MOUSE;
  in[0].mi.dwFlags = down;
  in[1].type = INPUT_MOUSE;
  in[1].mi.dwFlags = up;
  SendInput(2, in, sizeof(INPUT));
}

}  // namespace

void click(POINT p) { button(p, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
void right_click(POINT p) { button(p, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

HWND open_popup_window(DWORD process_id) {
  for (const top_window& w : process_windows(process_id))
    if (w.visible && w.class_name == L"#32768") return w.hwnd;
  return nullptr;
}

HMENU popup_menu_of(HWND popup_window) {
  return reinterpret_cast<HMENU>(SendMessageW(popup_window, MN_GETHMENU, 0, 0));
}

void type_text(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t c : text) {
    for (DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = c;
      in.ki.dwFlags = KEYEVENTF_UNICODE | up;
      inputs.push_back(in);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::wstring wide(const std::string& utf8) {
  std::wstring text(utf8.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                    static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}
