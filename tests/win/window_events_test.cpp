// Window messages becoming events: what the launcher's loop sees, in which order, and what the
// bound procedures and the global callback see on the way.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus.h"
#include "timers.h"
#include "real_input.h"
#include "ui_loop.h"
#include "window_internal.h"

namespace {

using window_events = ui_test;

// Window 4 as the launcher opens it, and a second window (the message window's place).
void open_main(std::uint32_t extra = 0) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000 | extra);
  rt_window_open(1, 150, 150, 20, 30, u"message", 0x80000000 | 0x10000000 | 8);
  run_loop();
}

std::vector<int> window_codes(int window, const loop_result& seen) { return codes_of(seen.events, window); }

TEST_F(window_events, restore_gives_one_restore_then_exactly_one_size) {
  open_main();
  HWND hwnd = rt_window_handle(4);
  ShowWindow(hwnd, SW_MINIMIZE);
  auto seen = run_loop();
  EXPECT_EQ(with_code(seen.events, rt_event_minimize).size(), 1u);
  EXPECT_TRUE(with_code(seen.events, rt_event_size).empty());

  // Several size messages come before the loop looks.
  ShowWindow(hwnd, SW_RESTORE);
  SetWindowPos(hwnd, nullptr, 0, 0, 500, 320, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(hwnd, nullptr, 0, 0, 520, 340, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  seen = run_loop();
  std::vector<int> restore_and_size;
  for (int code : window_codes(4, seen))
    if (code == rt_event_restore || code == rt_event_size) restore_and_size.push_back(code);
  EXPECT_EQ(restore_and_size, (std::vector<int>{rt_event_restore, rt_event_size}));
}

TEST_F(window_events, maximise_and_back) {
  open_main(WS_MAXIMIZEBOX);
  HWND hwnd = rt_window_handle(4);
  ShowWindow(hwnd, SW_MAXIMIZE);
  auto seen = run_loop();
  std::vector<int> sizes;
  for (int code : window_codes(4, seen))
    if ((code >= rt_event_minimize && code <= rt_event_restore) || code == rt_event_size) sizes.push_back(code);
  EXPECT_EQ(sizes, (std::vector<int>{rt_event_maximize, rt_event_size}));
  ShowWindow(hwnd, SW_RESTORE);
  seen = run_loop();
  sizes.clear();
  for (int code : window_codes(4, seen))
    if ((code >= rt_event_minimize && code <= rt_event_restore) || code == rt_event_size) sizes.push_back(code);
  EXPECT_EQ(sizes, (std::vector<int>{rt_event_restore, rt_event_size}));
}

TEST_F(window_events, a_close_request_leaves_the_window_open) {
  struct close_case {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  const close_case cases[] = {
      {"WM_CLOSE", WM_CLOSE, 0, 0},
      {"system menu", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, 1 << 29},  // bit 29: Alt is down
  };
  open_main();
  HWND hwnd = rt_window_handle(4);
  for (const close_case& c : cases) {
    SCOPED_TRACE(c.name);
    PostMessageW(hwnd, c.message, c.wparam, c.lparam);
    const auto seen = run_loop();
    const auto closes = with_code(seen.events, rt_event_close);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].window, 4);
    EXPECT_EQ(closes[0].object, 4);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
  }
}

// The attached-window pattern: a procedure bound to the move events of window 4 moves window 1
// along; window 1's own move procedure runs inside it, before the loop sees either event.
struct move_log {
  std::vector<std::string> steps;
  bool queue_empty_when_called = false;
};
move_log moves;

void follow_main() {
  moves.steps.push_back("main " + std::to_string(rt_event_window()));
  RECT r{};
  GetWindowRect(rt_window_handle(4), &r);
  rt_window_resize(1, r.left + 50, r.top + 50, rt_keep, rt_keep);
  moves.steps.push_back("main done " + std::to_string(rt_event_window()));
}

void note_attached() { moves.steps.push_back("attached " + std::to_string(rt_event_window())); }

TEST_F(window_events, move_procedures_run_before_the_loop_also_nested) {
  open_main();
  moves = {};
  rt_event_bind(rt_event_move, follow_main, 4);
  rt_event_bind(rt_event_move, note_attached, 1);
  SetWindowPos(rt_window_handle(4), nullptr, 200, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Before any wait: the procedures have run.
  EXPECT_EQ(moves.steps, (std::vector<std::string>{"main 4", "attached 1", "main done 4"}));
  EXPECT_EQ(rt_window_x(1), 250);
  EXPECT_EQ(rt_window_y(1), 230);
  const auto seen = run_loop();
  const auto queued = with_code(seen.events, rt_event_move);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].window, 4);
  EXPECT_EQ(queued[0].object, 4);
  EXPECT_EQ(queued[1].window, 1);
}

// While the user drags a window, the system runs its own message loop: the bound procedures must
// run there, not only when the loop takes the events afterwards.
int moves_during_drag = 0;
void count_drag_move() { ++moves_during_drag; }

TEST_F(window_events, move_procedures_run_during_a_drag) {
  open_main();
  HWND hwnd = rt_window_handle(4);
  rt_event_bind(rt_event_move, count_drag_move, 4);
  moves_during_drag = 0;
  RECT r{};
  GetWindowRect(hwnd, &r);
  title_bar_drag_start(hwnd, 60, 10, 7);
  // The button press on the title bar starts the system's move loop inside the loop's dispatch; the
  // timer moves the pointer there and releases the button.
  const auto seen = run_loop();
  EXPECT_GT(current_title_bar_drag().steps, 5);
  EXPECT_GT(moves_during_drag, 0);
  EXPECT_NE(rt_window_x(4), r.left);
  EXPECT_FALSE(with_code(seen.events, rt_event_move).empty());
}

// The global callback: what it returns decides whether the layer handles the message.
std::vector<UINT> callback_messages;
std::int64_t callback_answer = rt_callback_pass_on;
UINT callback_target = 0;

std::int64_t global_callback(HWND, UINT message, WPARAM, LPARAM) {
  callback_messages.push_back(message);
  return message == callback_target ? callback_answer : rt_callback_pass_on;
}

TEST_F(window_events, global_callback_sees_everything_first_and_its_value_decides) {
  struct callback_case {
    const char* name;
    std::int64_t answer;
    bool event_expected;
    LRESULT returned;
  };
  const callback_case cases[] = {
      {"passes on", rt_callback_pass_on, true, 0},
      {"answers 0", 0, false, 0},
      {"answers 1", 1, false, 1},
      // Only the exact value passes on; the same low 32 bits do not.
      {"answers the low half", 0xE0E0E0E1LL, false, static_cast<LRESULT>(0xE0E0E0E1LL)},
  };
  open_main();
  rt_window_set_global_callback(global_callback);
  HWND hwnd = rt_window_handle(4);
  for (const callback_case& c : cases) {
    SCOPED_TRACE(c.name);
    callback_messages.clear();
    callback_target = WM_CLOSE;
    callback_answer = c.answer;
    EXPECT_EQ(SendMessageW(hwnd, WM_CLOSE, 0, 0), c.returned);
    const auto seen = run_loop();
    EXPECT_EQ(with_code(seen.events, rt_event_close).size(), c.event_expected ? 1u : 0u);
    EXPECT_NE(std::find(callback_messages.begin(), callback_messages.end(), WM_CLOSE), callback_messages.end());
  }
  // It sees what controls and menus send to the window, too.
  callback_target = 0;
  callback_messages.clear();
  HWND button = CreateWindowExW(0, L"Button", L"b", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, hwnd,
                                reinterpret_cast<HMENU>(34), nullptr, nullptr);
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_NE(std::find(callback_messages.begin(), callback_messages.end(), WM_COMMAND), callback_messages.end());
  EXPECT_NE(std::find(callback_messages.begin(), callback_messages.end(), WM_PARENTNOTIFY), callback_messages.end());
  rt_window_set_global_callback(nullptr);
}

std::vector<int> activation_codes(const loop_result& seen) {
  std::vector<int> out;
  for (const rt_event_record& e : seen.events)
    if (e.code == rt_event_activate || e.code == rt_event_deactivate) out.push_back(e.code * 10 + e.window);
  return out;
}

TEST_F(window_events, activation_saves_and_gives_back_the_focus) {
  open_main();
  HWND main_hwnd = rt_window_handle(4);
  CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20, main_hwnd, nullptr, nullptr,
                  nullptr);
  HWND second = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 50, 20, main_hwnd,
                                nullptr, nullptr, nullptr);
  rt_window_open(2, 600, 100, 200, 100, u"other", 0xCA0000);
  HWND other_edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                    rt_window_handle(2), nullptr, nullptr, nullptr);
  rt_window_activate(4);
  SetFocus(second);
  run_loop();
  rt_window_activate(2);
  SetFocus(other_edit);
  auto seen = run_loop();
  // Deactivation of 4 first, then activation of 2 (the code times ten plus the window).
  EXPECT_EQ(activation_codes(seen), (std::vector<int>{rt_event_deactivate * 10 + 4, rt_event_activate * 10 + 2}));
  rt_window_activate(4);
  EXPECT_EQ(GetFocus(), second);
  seen = run_loop();
  EXPECT_EQ(activation_codes(seen), (std::vector<int>{rt_event_deactivate * 10 + 2, rt_event_activate * 10 + 4}));
  rt_window_activate(2);
  EXPECT_EQ(GetFocus(), other_edit);
  run_loop();
}

TEST_F(window_events, clicks_on_the_window_itself) {
  struct click_case {
    UINT message;
    int code;
  };
  const click_case cases[] = {
      {WM_RBUTTONUP, rt_event_right_click},
      {WM_LBUTTONUP, rt_event_left_click},
      {WM_LBUTTONDBLCLK, rt_event_left_double_click},
  };
  open_main();
  for (const click_case& c : cases) {
    PostMessageW(rt_window_handle(4), c.message, 0, MAKELPARAM(10, 10));
    const auto seen = run_loop();
    ASSERT_EQ(codes_of(seen.events), (std::vector<int>{c.code})) << c.message;
    EXPECT_EQ(seen.events.back().window, 4);
    EXPECT_EQ(seen.events.back().object, 0);
    // The raw message number comes first, the event on the following wait.
    EXPECT_EQ(seen.raw.back(), static_cast<int>(c.message));
  }
}

TEST_F(window_events, timers_raise_timer_events_until_removed) {
  open_main();
  rt_window_add_timer(4, 0, 20);
  rt_window_add_timer(4, 3, 25);
  auto seen = run_loop(1000, 300);
  const auto ticks = with_code(seen.events, rt_event_timer);
  ASSERT_FALSE(ticks.empty());
  bool zero = false, three = false;
  for (const rt_event_record& t : ticks) {
    EXPECT_EQ(t.window, 4);
    zero = zero || t.object == 0;
    three = three || t.object == 3;
    EXPECT_TRUE(t.object == 0 || t.object == 3) << t.object;
  }
  EXPECT_TRUE(zero && three);
  EXPECT_NE(std::find(seen.raw.begin(), seen.raw.end(), WM_TIMER), seen.raw.end());
  // Adding a running timer again restarts it with the new interval; the other one runs on.
  rt_window_add_timer(4, 0, 600000);
  seen = run_loop(1000, 300);
  for (const rt_event_record& t : with_code(seen.events, rt_event_timer)) EXPECT_EQ(t.object, 3);
  EXPECT_FALSE(with_code(seen.events, rt_event_timer).empty());
  rt_window_remove_timer(4, 0);
  rt_window_remove_timer(4, 3);
  rt_window_remove_timer(4, 9);  // never started: nothing happens
  seen = run_loop(100, 300);
  EXPECT_TRUE(with_code(seen.events, rt_event_timer).empty());
  // Timers of a number that names no window do nothing.
  rt_window_add_timer(9, 0, 10);
  EXPECT_TRUE(with_code(run_loop(60).events, rt_event_timer).empty());
}

// Control notifications of real controls, through the control kind that has no handling of its own.
int control_procedure_runs = 0;
void count_control() { ++control_procedure_runs; }

TEST_F(window_events, identical_control_events_reach_the_loop_once_procedures_run_twice) {
  open_main();
  HWND button = CreateWindowExW(0, L"Button", L"b", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, rt_window_handle(4),
                                reinterpret_cast<HMENU>(34), nullptr, nullptr);
  control_procedure_runs = 0;
  rt_event_bind(rt_event_control, count_control, 4);
  SendMessageW(button, BM_CLICK, 0, 0);
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(control_procedure_runs, 2);
  const auto seen = run_loop();
  const auto clicks = with_code(seen.events, rt_event_control);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].object, 34);
  EXPECT_EQ(clicks[0].window, 4);
  EXPECT_EQ(clicks[0].type, BN_CLICKED);
}

TEST_F(window_events, changes_made_while_suspended_raise_nothing) {
  open_main();
  HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, rt_window_handle(4),
                              reinterpret_cast<HMENU>(61), nullptr, nullptr);
  control_procedure_runs = 0;
  rt_event_bind(rt_event_control, count_control, 4);
  rt_event_suspend_begin();
  SetWindowTextW(edit, L"from the program");
  rt_event_suspend_end();
  EXPECT_EQ(control_procedure_runs, 0);
  EXPECT_TRUE(with_code(run_loop().events, rt_event_control).empty());
  // The same change not suspended: the edit's change notification is the type.
  SetWindowTextW(edit, L"again");
  EXPECT_GT(control_procedure_runs, 0);
  int changes = 0;
  for (const rt_event_record& e : with_code(run_loop().events, rt_event_control)) {
    EXPECT_EQ(e.object, 61);
    changes += e.type == EN_CHANGE;
  }
  EXPECT_EQ(changes, 1);
}

TEST_F(window_events, wait_returns_queued_events_first_then_raw_message_numbers) {
  open_main();
  rt_event_post(rt_event_menu, 4, 7, 0);
  PostMessageW(rt_window_handle(4), WM_USER + 5, 0, 0);
  EXPECT_EQ(rt_event_wait(), rt_event_menu);
  EXPECT_EQ(rt_event_menu_item(), 7);
  EXPECT_EQ(rt_event_type(), 0);
  // Nothing queued: the next message is handled and its number returned; type -1, the rest kept.
  int raw = 0;
  while ((raw = rt_event_wait()) != WM_USER + 5) {
  }
  EXPECT_EQ(rt_event_type(), -1);
  EXPECT_EQ(rt_event_window(), 4);
}

TEST_F(window_events, menu_and_control_events_carry_the_window_that_received_them) {
  open_main();
  HWND main_hwnd = rt_window_handle(4);
  rt_menu_create(0, main_hwnd);
  rt_menu_add_title(u"&Datei");
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");
  run_loop();
  // A chosen menu item and an accelerator-style command: one menu event each, same number.
  PostMessageW(main_hwnd, WM_COMMAND, MAKEWPARAM(54, 0), 0);
  run_loop();
  PostMessageW(main_hwnd, WM_COMMAND, MAKEWPARAM(54, 1), 0);
  const auto first = with_code(run_loop().events, rt_event_menu);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].object, 54);
  EXPECT_EQ(first[0].window, 4);
  EXPECT_EQ(first[0].type, 0);
}

}  // namespace
