#include "window_class.h"

#include "application.h"

bool register_window_class(const wchar_t* name, WNDPROC procedure, HICON icon, HICON small_icon) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(HInstance, name, &existing)) return true;
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = HInstance;
  cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  cls.hIcon = icon;
  cls.hIconSm = small_icon;
  cls.lpszClassName = name;
  return RegisterClassExW(&cls) != 0;
}
