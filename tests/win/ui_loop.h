#pragma once
// Driving the window layer in-process, the way the launcher's loop does: run rt_event_wait until
// the thread is quiet, and make input.
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "event_wait.h"
#include "real_input.h"
#include "events.h"
#include "window.h"

struct loop_result {
  std::vector<rt_event_record> events;  // what the loop took from the queue, in order
  std::vector<int> raw;                 // the numbers of the raw messages it handled
};

// Runs the wait until no message has come for quiet_ms, or at most for limit_ms. Never blocks in
// the wait itself.
inline loop_result run_loop(DWORD quiet_ms = 150, DWORD limit_ms = 3000) {
  loop_result r;
  const ULONGLONG end = GetTickCount64() + limit_ms;
  while (GetTickCount64() < end) {
    if (!event_queue_empty()) {
      const int code = rt_event_wait();
      r.events.push_back({code, rt_event_object(), rt_event_window(), rt_event_type()});
      continue;
    }
    MSG peeked;
    if (!PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE) &&
        MsgWaitForMultipleObjects(0, nullptr, FALSE, quiet_ms, QS_ALLINPUT) == WAIT_TIMEOUT)
      break;
    if (!PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE)) continue;
    r.raw.push_back(rt_event_wait());
  }
  // Out of time: what is queued still belongs to this run.
  while (!event_queue_empty()) {
    const int code = rt_event_wait();
    r.events.push_back({code, rt_event_object(), rt_event_window(), rt_event_type()});
  }
  return r;
}

// The events with this code, in order.
inline std::vector<rt_event_record> with_code(const std::vector<rt_event_record>& events, int code) {
  std::vector<rt_event_record> out;
  for (const rt_event_record& e : events)
    if (e.code == code) out.push_back(e);
  return out;
}

// The codes, leaving out erase events, which come with every paint.
inline std::vector<int> codes_of(const std::vector<rt_event_record>& events, int window = -1) {
  std::vector<int> out;
  for (const rt_event_record& e : events)
    if (e.code != rt_event_erase && (window < 0 || e.window == window)) out.push_back(e.code);
  return out;
}


// A key press as posted key messages to the focused window (else the active one), with the modifiers
// held in the thread's key state while the loop handles them. Runs the loop and returns what it saw.
inline loop_result press_posted(WORD key, bool shift = false, bool ctrl = false, bool alt = false) {
  BYTE saved[256];
  GetKeyboardState(saved);
  BYTE held[256];
  GetKeyboardState(held);
  held[VK_SHIFT] = shift ? 0x80 : 0;
  held[VK_CONTROL] = ctrl ? 0x80 : 0;
  held[VK_MENU] = alt ? 0x80 : 0;
  held[key] = 0x80;
  SetKeyboardState(held);
  HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  const LPARAM context = alt ? (1 << 29) : 0;
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | scan | context);
  loop_result seen = run_loop(60);
  held[key] = 0;
  SetKeyboardState(held);
  PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(1 | scan | context | (3u << 30)));
  const loop_result after = run_loop(60);
  seen.events.insert(seen.events.end(), after.events.begin(), after.events.end());
  seen.raw.insert(seen.raw.end(), after.raw.begin(), after.raw.end());
  SetKeyboardState(saved);
  return seen;
}

// Every test starts and ends the window services, so no window or binding outlives its test.
struct ui_test : ::testing::Test {
  void SetUp() override { rt_window_services_start(); }
  void TearDown() override {
    rt_window_services_end();
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
};
