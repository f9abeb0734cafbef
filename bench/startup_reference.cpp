// startup_reference: the honest floor for the launcher's start-up. It makes the launcher's window
// tree and nothing else: the same top-level windows, child controls (classes, styles, positions, ids,
// texts), fonts, both menus with their items and the same manifest, from a description that
// startup_bench reads off a running launcher. No project file, no pictures, no menu icons, no check.
// Usage: startup_reference TREE_FILE (UTF-16 lines: see window_tree_write in startup_bench.cpp).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "menu_table.h"
#include "resource_ids.h"

namespace {

HWND main_window = nullptr;

LRESULT CALLBACK reference_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_DESTROY && hwnd == main_window) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

std::vector<std::wstring> split(const std::wstring& text, wchar_t at) {
  std::vector<std::wstring> parts;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  return parts;
}

std::wstring read_tree(const wchar_t* file) {
  std::wstring text;
  if (FILE* f = _wfopen(file, L"rb")) {
    wchar_t buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, sizeof(wchar_t), 4096, f)) > 0) text.append(buffer, got);
    std::fclose(f);
  }
  return text;
}

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

void add_items(HMENU menu, const std::vector<menu_entry>& items) {
  for (const menu_entry& item : items) {
    if (item.command == menu_separator)
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), wide(item.text).c_str());
  }
}

HMENU main_menu_make() {
  HMENU bar = CreateMenu();
  for (const menu_title& title : main_menu_layout(u"QOR - Tolvane")) {
    HMENU sub = CreatePopupMenu();
    add_items(sub, title.items);
    if (!title.submenu_text.empty()) {
      HMENU inner = CreatePopupMenu();
      add_items(inner, title.submenu_items);
      AppendMenuW(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), wide(title.submenu_text).c_str());
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), wide(title.text).c_str());
  }
  return bar;
}

// The two symbol fonts stored in the program, as the launcher registers them.
void stored_fonts_register() {
  for (int id : {RES_FONT_ICON_WORKS, RES_FONT_SOFTWARE_KIT}) {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded) continue;
    DWORD installed = 0;
    AddFontMemResourceEx(LockResource(loaded), SizeofResource(nullptr, found), nullptr, &installed);
  }
}

long number(const std::wstring& field) { return static_cast<long>(std::wcstoul(field.c_str(), nullptr, 16)); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const std::wstring tree = read_tree(argv[1]);
  if (tree.empty()) return 2;
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof classes;
  classes.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&classes);
  stored_fonts_register();

  std::vector<HFONT> fonts;
  std::vector<HWND> windows;
  HMENU popup = CreatePopupMenu();
  add_items(popup, popup_menu_layout());
  for (const std::wstring& line : split(tree, L'\n')) {
    const std::vector<std::wstring> f = split(line, L'\t');
    if (f.empty() || f[0].empty()) continue;
    if (f[0] == L"F" && f.size() >= 6) {
      if (f[5] == L"*gui") {
        fonts.push_back(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        continue;
      }
      LOGFONTW lf{};
      lf.lfHeight = number(f[1]);
      lf.lfWeight = number(f[2]);
      lf.lfItalic = static_cast<BYTE>(number(f[3]));
      lf.lfUnderline = static_cast<BYTE>(number(f[4]));
      lf.lfCharSet = DEFAULT_CHARSET;
      wcsncpy(lf.lfFaceName, f[5].c_str(), LF_FACESIZE - 1);
      fonts.push_back(CreateFontIndirectW(&lf));
      continue;
    }
    // W/C parent class style ex_style x y w h id font text
    if (f.size() < 12) continue;
    const int parent = static_cast<int>(number(f[1]));
    HWND parent_hwnd = parent >= 0 && parent < static_cast<int>(windows.size()) ? windows[static_cast<std::size_t>(parent)] : nullptr;
    const bool top = f[0] == L"W";
    const std::wstring& class_name = f[2];
    if (top) {
      WNDCLASSEXW existing{};
      existing.cbSize = sizeof existing;
      if (!GetClassInfoExW(nullptr, class_name.c_str(), &existing) &&
          !GetClassInfoExW(GetModuleHandleW(nullptr), class_name.c_str(), &existing)) {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = reference_proc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(RES_PROGRAM_ICON));
        c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
        c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        c.lpszClassName = class_name.c_str();
        RegisterClassExW(&c);
      }
    }
    const auto style = static_cast<DWORD>(number(f[3]));
    const auto ex_style = static_cast<DWORD>(number(f[4]));
    const auto id = static_cast<UINT_PTR>(number(f[9]));
    HWND hwnd = CreateWindowExW(ex_style, class_name.c_str(), f[11].c_str(), style, static_cast<int>(number(f[5])),
                                static_cast<int>(number(f[6])), static_cast<int>(number(f[7])),
                                static_cast<int>(number(f[8])), parent_hwnd,
                                top ? nullptr : reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
    windows.push_back(hwnd);
    if (!hwnd) continue;
    if (top && (style & WS_VISIBLE) && !main_window) {
      main_window = hwnd;
      if (ex_style & WS_EX_LAYERED) SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
      SetMenu(hwnd, main_menu_make());
    }
    const long font = static_cast<long>(std::wcstol(f[10].c_str(), nullptr, 10));
    if (font >= 0 && font < static_cast<long>(fonts.size()))
      SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(font)]), FALSE);
  }
  if (!main_window) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DestroyMenu(popup);
  for (HFONT font : fonts) DeleteObject(font);  // the stock font ignores it
  return 0;
}
