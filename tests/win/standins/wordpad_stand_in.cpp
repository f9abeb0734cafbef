// Stand-in for Wordpad: a top-level window of class "WordPadClass" with an edit child of class
// "RICHEDIT50W" (a plain window class of that name). Records its start and what its child is sent:
// "font|<handle as decimal number>|<redraw flag>" for WM_SETFONT and "text|<text>" for WM_SETTEXT.
// QOR_WORDPAD_MODE: "none" ends at once without a window; "late_window" opens its window after
// 1000 ms; "late_child" makes the child 1500 ms after the window. Ends on a close request, or
// after 60 s so that no test leaves it behind.
#include "start_record.h"

namespace {

constexpr UINT_PTR timer_window = 1;
constexpr UINT_PTR timer_child = 2;
constexpr UINT_PTR timer_end = 3;

HWND main_window = nullptr;

LRESULT CALLBACK edit_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETFONT) {
    stand_in_record(L"font|" + std::to_wstring(wparam) + L"|" + std::to_wstring(lparam));
  } else if (message == WM_SETTEXT) {
    stand_in_record(L"text|" + stand_in_escaped(reinterpret_cast<const wchar_t*>(lparam)));
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void make_child(HWND parent) {
  CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent, nullptr,
                  GetModuleHandleW(nullptr), nullptr);
}

LRESULT CALLBACK main_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == timer_child) {
        KillTimer(hwnd, timer_child);
        make_child(hwnd);
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void open_window(bool late_child) {
  // Not shown: the window of the test that starts us keeps the activation and the focus.
  main_window = CreateWindowExW(0, L"WordPadClass", L"Dokument - WordPad", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (late_child) SetTimer(main_window, timer_child, 1500, nullptr);
  else make_child(main_window);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  stand_in_record_start();
  const std::wstring mode = stand_in_env(L"QOR_WORDPAD_MODE");
  if (mode == L"none") return 0;

  WNDCLASSW main_class{};
  main_class.lpfnWndProc = main_proc;
  main_class.hInstance = instance;
  main_class.lpszClassName = L"WordPadClass";
  RegisterClassW(&main_class);
  WNDCLASSW edit_class{};
  edit_class.lpfnWndProc = edit_proc;
  edit_class.hInstance = instance;
  edit_class.lpszClassName = L"RICHEDIT50W";
  RegisterClassW(&edit_class);

  // The window is opened late from a thread timer, so that no window exists meanwhile.
  const UINT_PTR end = SetTimer(nullptr, timer_end, 60000, nullptr);
  UINT_PTR late = 0;
  if (mode == L"late_window") late = SetTimer(nullptr, timer_window, 1000, nullptr);
  else open_window(mode == L"late_child");

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) {
      if (msg.wParam == end) break;
      if (msg.wParam == late) {
        KillTimer(nullptr, late);
        open_window(false);
      }
      continue;
    }
    DispatchMessageW(&msg);
  }
  return 0;
}
