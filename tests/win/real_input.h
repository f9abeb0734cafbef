#pragma once
// Real keyboard and mouse input through the system, for tests that drive windows as a user would.
#include <windows.h>

#include <initializer_list>
#include <vector>

// Keys pressed in order and released in reverse order.
inline void press_keys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    inputs.push_back(in);
  }
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *--it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Mouse buttons (MOUSEEVENTF_LEFTDOWN ...) at the pointer's place.
inline void send_mouse(DWORD buttons) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = buttons;
  SendInput(1, &in, sizeof in);
}

// Moves the pointer to a screen position as a hand on the mouse would: by absolute coordinates.
inline void pointer_to(int x, int y) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
}

// A drag of a window by its title bar, as a hand does it: the button goes down on the title bar,
// then a timer moves the pointer five times by (step_x, step_y) and releases the button. The timer
// runs inside the system's move loop, which the caller's message loop enters with the press.
struct title_bar_drag {
  POINT from{};
  int step_x = 0;
  int step_y = 0;
  int steps = 0;  // timer ticks so far; more than 5 once the button is up
};

inline title_bar_drag& current_title_bar_drag() {
  static title_bar_drag drag;
  return drag;
}

inline VOID CALLBACK title_bar_drag_step(HWND, UINT, UINT_PTR id, DWORD) {
  title_bar_drag& d = current_title_bar_drag();
  ++d.steps;
  if (d.steps <= 5) {
    pointer_to(d.from.x + d.step_x * d.steps, d.from.y + d.step_y * d.steps);
    return;
  }
  KillTimer(nullptr, id);
  send_mouse(MOUSEEVENTF_LEFTUP);
}

// Starts the drag at from_left pixels into the title bar; the caller then runs its message loop.
inline void title_bar_drag_start(HWND window, int from_left, int step_x, int step_y) {
  RECT r{};
  GetWindowRect(window, &r);
  title_bar_drag& d = current_title_bar_drag();
  d = {{r.left + from_left, r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2},
       step_x, step_y, 0};
  SetForegroundWindow(window);
  pointer_to(d.from.x, d.from.y);
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  SetTimer(nullptr, 0, 30, title_bar_drag_step);
}
