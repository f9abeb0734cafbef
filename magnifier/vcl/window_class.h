#pragma once
// The window classes of the form layer. Each window carries the object it belongs to in its user
// data, passed as the creation parameter of CreateWindowExW.
#include <windows.h>

// Registers the class once per process; true when it exists afterwards.
bool register_window_class(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr, HICON small_icon = nullptr);

// The object of the window, recorded at WM_NCCREATE; nullptr before that and after WM_NCDESTROY.
template <class T>
T* window_object(HWND window, UINT message, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return object;
}
