// Test helper: a small program shaped like the launcher's main window, on which the end-to-end
// driver is checked: a layered main window titled "QOR - Tolvane" with a menu bar (two titles, a
// submenu, a separator, a disabled item, an icon), a list box (control 0, rows "Alpha" and "Beta",
// row 0 selected), a button (control 34), an edit (control 37), a hidden list box (control 1), Tab
// between the controls, a popup menu on a right click in the list, Ctrl+Q and command 1 to quit,
// and the close box. Exits 0 when it quits, 3 when its window cannot be made.
#include <windows.h>
#include <windowsx.h>

namespace {

constexpr int command_quit = 1;
constexpr int command_nothing = 2;
constexpr int command_disabled = 3;
constexpr int command_sub = 4;

HMENU build_menu_bar() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, command_nothing, L"&Nichts\tCtrl+N");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING | MF_GRAYED, command_disabled, L"&Grau");
  AppendMenuW(file, MF_STRING, command_quit, L"Been&den\tCtrl+Q");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Datei");
  HMENU help = CreatePopupMenu();
  HMENU topics = CreatePopupMenu();
  AppendMenuW(topics, MF_STRING, command_sub, L"&Projekte");
  AppendMenuW(help, MF_POPUP, reinterpret_cast<UINT_PTR>(topics), L"&Hilfe zu ...");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&?");
  // A check-mark picture on the quit item, as the launcher gives its items icons.
  HDC screen = GetDC(nullptr);
  HBITMAP icon = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  SetMenuItemBitmaps(file, command_quit, MF_BYCOMMAND, icon, icon);
  return bar;
}

HWND make_control(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int number, int x, int y, int w,
                  int h) {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(number)), GetModuleHandleW(nullptr), nullptr);
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == command_quit && lparam == 0) PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    case WM_CONTEXTMENU: {
      static HMENU popup = [] {
        HMENU m = CreatePopupMenu();
        AppendMenuW(m, MF_STRING, command_nothing, L"&Kopieren\tCtrl+C");
        AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(m, MF_STRING, command_sub, L"&Suche");
        return m;
      }();
      TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), 0, window,
                     nullptr);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"QorLauncherStandIn";
  RegisterClassW(&window_class);
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, 400, 300};
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_LAYERED);
  HWND window =
      CreateWindowExW(WS_EX_LAYERED, window_class.lpszClassName, L"QOR - Tolvane", style, 120, 80,
                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 3;
  SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
  SetMenu(window, build_menu_bar());

  HWND list = make_control(window, L"ListBox", L"", WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 10,
                           10, 150, 120);
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Alpha"));
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Beta"));
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  HWND ids = make_control(window, L"ListBox", L"", 0, 1, 300, 10, 40, 100);
  SendMessageW(ids, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"1"));
  ShowWindow(ids, SW_HIDE);
  make_control(window, L"Button", L"START", WS_TABSTOP | BS_PUSHBUTTON, 34, 9, 140, 152, 26);
  make_control(window, L"Edit", L"www.example.org", WS_BORDER | WS_TABSTOP, 37, 180, 10, 160, 20);

  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'Q', command_quit}};
  HACCEL table = CreateAcceleratorTableW(keys, 1);
  ShowWindow(window, SW_SHOW);
  SetFocus(list);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(window, table, &msg)) continue;
    if (IsDialogMessageW(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DestroyAcceleratorTable(table);
  DestroyWindow(window);
  return 0;
}
