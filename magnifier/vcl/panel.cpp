#include "panel.h"

#include <windowsx.h>

#include "application.h"
#include "menus.h"
#include "window_class.h"

LRESULT CALLBACK TPanel::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TPanel* panel = window_object<TPanel>(window, message, lparam);
  if (!panel) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCCREATE) panel->handle_ = window;
  if (message == WM_NCDESTROY) {
    panel->handle_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return panel->handle_message(message, wparam, lparam);
}

TPanel::~TPanel() {
  if (handle_) DestroyWindow(handle_);
}

bool TPanel::CreateHandle() {
  if (handle_) return true;
  if (!Parent() || !Parent()->Handle() || !register_window_class(L"TPanel", procedure)) return false;
  const DWORD ex_style = BorderStyle == bsSingle ? WS_EX_CLIENTEDGE : 0;
  CreateWindowExW(ex_style, L"TPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, left_, top_,
                  width_, height_, Parent()->Handle(), nullptr, HInstance, this);
  return handle_ != nullptr;
}

LRESULT TPanel::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: {
      background_.SetColor(Color);
      RECT r{};
      GetClientRect(handle_, &r);
      FillRect(reinterpret_cast<HDC>(wparam), &r, background_.Handle());
      return 1;
    }
    case WM_LBUTTONDOWN:
      pressed_ = GraphicControlAt(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      if (pressed_) SetCapture(handle_);
      return 0;
    case WM_LBUTTONUP: {
      // A click is a press and a release on the same control.
      TControl* pressed = pressed_;
      pressed_ = nullptr;
      if (GetCapture() == handle_) ReleaseCapture();
      if (pressed && pressed == GraphicControlAt(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam))) pressed->Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = nullptr;
      return 0;
    case WM_RBUTTONUP: {
      POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      TControl* control = GraphicControlAt(at.x, at.y);
      if (control && control->PopupMenu) {
        ClientToScreen(handle_, &at);
        control->PopupMenu->Popup(at.x, at.y);
      }
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}
