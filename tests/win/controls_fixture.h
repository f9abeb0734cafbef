#pragma once
// A launcher window with controls in it, real mouse and keyboard input, and pixels read back.
#include <windows.h>

#include "real_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "controls.h"
#include "ui_loop.h"

inline HWND hwnd_of(std::intptr_t handle) { return reinterpret_cast<HWND>(handle); }

// The screen point of a client point of a window.
inline POINT on_screen(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

// Puts the pointer there and lets the system report a mouse move at that place.
inline void mouse_to(POINT p) {
  SetCursorPos(p.x, p.y);
  send_mouse(MOUSEEVENTF_MOVE);
}

// The pointer off every test window, where nothing watches it: a pointer resting on a control keeps
// the system's hover tracking (and a hyperlink's polling) busy, so the loop would never fall quiet.
inline void park_mouse() { mouse_to({1200, 1000}); }

inline void press_and_release(POINT p, bool right) {
  mouse_to(p);
  send_mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  send_mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

// A click as the system makes it from the mouse: moves there, then presses and releases.
inline void click_at(POINT p, bool right = false) {
  press_and_release(p, right);
  park_mouse();
}

inline void double_click_at(POINT p, bool right = false) {
  press_and_release(p, right);
  press_and_release(p, right);
  park_mouse();
}

// Only the control events, in the order the loop took them.
inline std::vector<rt_event_record> control_events(const loop_result& r) { return with_code(r.events, rt_event_control); }

inline std::vector<int> types_of(const std::vector<rt_event_record>& events) {
  std::vector<int> types;
  for (const rt_event_record& e : events) types.push_back(e.type);
  return types;
}

// A picture of one colour without alpha channel (a device bitmap).
inline HBITMAP opaque_bitmap(int width, int height, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// Runs the loop for a fixed time, also while messages keep coming (a hyperlink polls the mouse).
inline void pump_for(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  for (;;) {
    if (!event_queue_empty()) {
      rt_event_wait();
      continue;
    }
    const DWORD now = GetTickCount();
    if (static_cast<LONG>(end - now) <= 0) return;
    MSG peeked;
    if (PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE) ||
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT) == WAIT_OBJECT_0) {
      if (PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE)) rt_event_wait();
    }
  }
}

// Repaints the window with its children now.
inline void repaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  run_loop(50);
}

// The colour on the screen at a client point of the window, as drawn.
inline COLORREF pixel_at(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return colour;
}

// Every colour in a client rectangle of the window.
inline std::vector<COLORREF> pixels_in(HWND hwnd, RECT area) {
  std::vector<COLORREF> out;
  HDC dc = GetDC(hwnd);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) out.push_back(GetPixel(dc, x, y));
  ReleaseDC(hwnd, dc);
  return out;
}

inline bool contains_colour(const std::vector<COLORREF>& pixels, COLORREF colour) {
  for (COLORREF c : pixels)
    if (c == colour) return true;
  return false;
}

inline int channel_distance(COLORREF a, COLORREF b) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  const int r = d(GetRValue(a), GetRValue(b));
  const int g = d(GetGValue(a), GetGValue(b));
  const int bl = d(GetBValue(a), GetBValue(b));
  return r > g ? (r > bl ? r : bl) : (g > bl ? g : bl);
}

inline constexpr int test_window = 1;

// Every control event as it is raised, before the queue folds repeated ones: a procedure bound to
// the control events of the test window writes them here.
inline std::vector<rt_event_record>& raised() {
  static std::vector<rt_event_record> events;
  return events;
}
inline void record_raised() {
  raised().push_back({rt_event_control, rt_event_object(), rt_event_window(), rt_event_type()});
}

// Window 1, open and active, is the container for the controls a test creates.
struct controls_test : ui_test {
  HWND window = nullptr;
  void SetUp() override {
    ui_test::SetUp();
    window = hwnd_of(rt_window_open(test_window, 100, 100, 420, 320, u"Controls", 0xCA0000));
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    rt_event_bind(rt_event_control, record_raised, test_window);
    run_loop(50);
    raised().clear();
  }
  void TearDown() override {
    rt_control_set_font(-1, -1);
    park_mouse();
    ui_test::TearDown();
  }
};
