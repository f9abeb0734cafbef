#pragma once
// Real mouse and keyboard input through the system, as a user gives it.
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "real_input.h"

inline void mouse_event_at(POINT p, DWORD flags) {
  SetCursorPos(p.x, p.y);
  send_mouse(flags);
}

inline void left_click_at(POINT p) {
  mouse_event_at(p, MOUSEEVENTF_LEFTDOWN);
  mouse_event_at(p, MOUSEEVENTF_LEFTUP);
}

inline void right_click_at(POINT p) {
  mouse_event_at(p, MOUSEEVENTF_RIGHTDOWN);
  mouse_event_at(p, MOUSEEVENTF_RIGHTUP);
}


// Puts the pointer there and waits until the system reports it there for a while. Input sent just
// before (a click through SendInput) may still be under way and put the pointer back where it
// happened: Wine does so when a menu that the click opened closes.
inline bool move_pointer(POINT p) {
  int held = 0;
  const ULONGLONG end = GetTickCount64() + 3000;
  while (held < 3 && GetTickCount64() < end) {
    POINT now{};
    GetCursorPos(&now);
    if (now.x == p.x && now.y == p.y) {
      ++held;
    } else {
      held = 0;
      SetCursorPos(p.x, p.y);
    }
    Sleep(10);
  }
  return held == 3;
}

// Brings the window to the front with the keyboard focus; true once the system says so.
inline bool bring_to_front(HWND hwnd) {
  const ULONGLONG end = GetTickCount64() + 3000;
  while (GetTickCount64() < end) {
    if (GetForegroundWindow() == hwnd) return true;
    SetForegroundWindow(hwnd);
    Sleep(10);
  }
  return GetForegroundWindow() == hwnd;
}

// Waits at most ms until the condition holds, trying every few milliseconds.
template <class Condition>
bool wait_until(Condition condition, DWORD ms = 3000) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(2);
  }
}
