#include "window_tree.h"

#include <cwchar>
#include <vector>

namespace {

struct tree {
  DWORD pid = 0;
  std::wstring windows;
  int count = 0;
};

std::wstring class_of(HWND hwnd) {
  wchar_t name[256]{};
  GetClassNameW(hwnd, name, 256);
  return name;
}

// Windows the system or a control makes by itself.
bool made_by_the_system(const std::wstring& name) {
  return _wcsicmp(name.c_str(), L"IME") == 0 || _wcsicmp(name.c_str(), L"ComboLBox") == 0 ||
         _wcsicmp(name.c_str(), L"MSCTFIME UI") == 0 || name.rfind(L"#32", 0) == 0;
}

std::wstring hex(unsigned long long value) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%llx", value);
  return text;
}

std::wstring plain(std::wstring text) {
  for (wchar_t& c : text)
    if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
  return text;
}

// The launcher's fonts in the order it makes them. Another process's font handle tells nothing
// about its face (and WM_GETFONT from outside gives none), so each control's font follows what the
// launcher sets: the interface font unless named below.
const wchar_t launcher_fonts[] =
    L"F\t0\t0\t0\t0\t*gui\n"                    // 0: the system's interface font
    L"F\t-13\t190\t0\t0\tIcon-Works Regular\n"  // 1: 14 points at 96 dpi (heights in hex)
    L"F\t-13\t190\t0\t0\tSoftware Kit 7\n"      // 2
    L"F\t-d\t190\t0\t1\tArial\n"               // 3: 10 points, underlined
    L"F\t-f\t190\t0\t0\tArial\n"               // 4: 11 points
    L"F\t-d\t190\t0\t0\tArial\n"               // 5: 10 points
    L"F\t-13\t190\t0\t0\tWingdings\n";         // 6

int font_index(const std::wstring& name, int id, const std::wstring& text) {
  if ((_wcsicmp(name.c_str(), L"ListBox") == 0 && id == 0) || _wcsicmp(name.c_str(), L"ComboBox") == 0 ||
      (_wcsicmp(name.c_str(), L"Edit") == 0 && id == 36))
    return 5;
  if (_wcsicmp(name.c_str(), L"Button") != 0) return 0;
  if (text == L"K" || text == L"0") return 1;
  if (text == L"_") return 2;
  if (text == L"1") return 6;
  return 0;
}

void add(tree& t, HWND hwnd, int parent, bool top) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  if (!top) MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  wchar_t text[512]{};
  InternalGetWindowText(hwnd, text, 512);
  const std::wstring name = class_of(hwnd);
  const int self = t.count++;
  t.windows += std::wstring(top ? L"W" : L"C") + L"\t" + std::to_wstring(parent) + L"\t" + name + L"\t" +
               hex(static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE))) + L"\t" +
               hex(static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_EXSTYLE))) + L"\t" +
               hex(static_cast<unsigned long>(r.left)) + L"\t" + hex(static_cast<unsigned long>(r.top)) + L"\t" +
               hex(static_cast<unsigned long>(r.right - r.left)) + L"\t" +
               hex(static_cast<unsigned long>(r.bottom - r.top)) + L"\t" +
               hex(static_cast<unsigned long>(GetDlgCtrlID(hwnd))) + L"\t" +
               std::to_wstring(top ? -1 : font_index(name, GetDlgCtrlID(hwnd), text)) +
               L"\t" + plain(text) + L"\n";
  // A combo box makes its own edit and list.
  if (_wcsicmp(name.c_str(), L"ComboBox") == 0) return;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) add(t, child, self, false);
}

struct top_windows {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<top_windows*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == s->pid && !made_by_the_system(class_of(hwnd))) s->found.push_back(hwnd);
  return TRUE;
}

}  // namespace

std::wstring window_tree_read(HWND main) {
  tree t;
  GetWindowThreadProcessId(main, &t.pid);
  top_windows tops{t.pid, {}};
  EnumWindows(collect, reinterpret_cast<LPARAM>(&tops));
  auto is_tooltip = [](HWND hwnd) { return _wcsicmp(class_of(hwnd).c_str(), L"tooltips_class32") == 0; };
  for (HWND hwnd : tops.found)
    if (hwnd != main && !is_tooltip(hwnd)) add(t, hwnd, -1, true);
  add(t, main, -1, true);
  for (HWND hwnd : tops.found)
    if (hwnd != main && is_tooltip(hwnd)) add(t, hwnd, -1, true);
  return launcher_fonts + t.windows;
}
