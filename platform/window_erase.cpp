// Erasing a launcher window's background: its own colour, or the button face around its children.
#include <cwchar>

#include "window_record.h"

namespace {

// Check boxes, radio buttons, group boxes and the like are drawn transparently over the background,
// and so are toolbars: the background must be there beneath them.
bool painted_over_background(HWND child) {
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  if (_wcsicmp(name, L"Button") == 0) return (GetWindowLongW(child, GWL_STYLE) & 7) != 0;
  return _wcsicmp(name, L"ToolbarWindow32") == 0;
}

void erase_around_children(HWND hwnd, HDC dc) {
  const int saved = SaveDC(dc);
  for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || painted_over_background(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
}

}  // namespace

bool window_erase_background(HWND hwnd, const window_record& record, HDC dc) {
  if (dc == nullptr) return false;
  if (record.brush != nullptr) {
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, record.brush);
    return true;
  }
  if (!record.erase_around_children) return false;
  erase_around_children(hwnd, dc);
  return true;
}
