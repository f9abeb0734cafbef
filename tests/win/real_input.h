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
