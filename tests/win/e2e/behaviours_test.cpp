// The window behaviours seen from outside: night mode and its tint window in the stacking order,
// over minimise and restore and at the end; mouse-over mode; saving and resetting the start
// position; what the first display shows.
#include <gtest/gtest.h>

#include <string>

#include "behaviours_fixture.h"
#include "real_input.h"

namespace {

constexpr int cmd_toggle_mouseover = 21;
constexpr int cmd_toggle_night = 22;
constexpr int cmd_save_window_pos = 24;
constexpr int cmd_reset_window_pos = 25;

// Night mode on as the menu does it, once the launcher has said so.
void night_mode_on(launcher_run& run) {
  send_command(run.process.main, cmd_toggle_night);
  ASSERT_TRUE(wait_for([&] { return status_text(run.process.main) == L" Night-Mode wurde eingeschaltet."; }));
  settle(run.process);
}

// Window 44 shows under window 4 and nothing covers the main window: the next visible window below
// it is the tint, and the pointer over the main window's area finds the main window.
void expect_tint_right_below(const launcher_run& run) {
  const HWND main = run.process.main;
  const HWND tint = night_tint(run.process);
  ASSERT_NE(tint, nullptr);
  EXPECT_TRUE(IsWindowVisible(tint));
  EXPECT_EQ(next_visible_below(main), tint) << "the tint window is not right below the main window";
  EXPECT_TRUE(lies_below(tint, main)) << "the tint window lies above the main window";
  const RECT area = client_on_screen(main);
  for (POINT p : {POINT{area.left + 5, area.top + 5}, POINT{(area.left + area.right) / 2, area.bottom - 5}})
    EXPECT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), main) << p.x << "," << p.y;
  EXPECT_EQ(rect_text(outer_rect(tint)), rect_text(outer_rect(main)));
}

// A click on a row of the entry list selects it: the click reached the main window, not the tint.
void expect_click_reaches_the_list(const launcher_run& run, int row) {
  click(list_row_point(run.process.main, entry_list, row));
  EXPECT_TRUE(wait_for([&] { return list_selection(run.process.main, entry_list) == row; }, 3000))
      << "the click on row " << row << " did not reach the entry list";
}

TEST(launcher_behaviours, night_mode_shows_the_tint_right_below_the_main_window) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const HWND main = run.process.main;
  night_mode_on(run);
  expect_tint_right_below(run);
  EXPECT_EQ(layered_alpha(main).alpha, 180);
  EXPECT_EQ(GetForegroundWindow(), main);
  expect_click_reaches_the_list(run, 1);
  // Off again: opaque, the tint hidden, the item's text back.
  send_command(main, cmd_toggle_night);
  ASSERT_TRUE(wait_for([&] { return status_text(main) == L" Night-Mode wurde ausgeschaltet."; }));
  EXPECT_EQ(layered_alpha(main).alpha, 255);
  EXPECT_FALSE(IsWindowVisible(night_tint(run.process)));
  EXPECT_EQ(menu_item_text(run.process, cmd_toggle_night), L"&Night-Mode einschalten");
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_behaviours, night_mode_over_minimise_and_restore) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const HWND main = run.process.main;
  night_mode_on(run);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(wait_for([&] { return IsIconic(main) && !IsWindowVisible(night_tint(run.process)); }));
    settle(run.process);
    EXPECT_EQ(layered_alpha(main).alpha, 255) << "opaque while minimised";
    EXPECT_FALSE(IsWindowVisible(night_tint(run.process)));
    PostMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    // The tint comes back on the timer's tick, after the restore.
    ASSERT_TRUE(wait_for([&] { return !IsIconic(main) && IsWindowVisible(night_tint(run.process)); }, 3000));
    ASSERT_TRUE(wait_for([&] { return layered_alpha(main).alpha == 180; }, 3000));
    settle(run.process);
    expect_tint_right_below(run);
    EXPECT_EQ(GetForegroundWindow(), main);
    expect_click_reaches_the_list(run, round == 0 ? 2 : 0);
  }
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_behaviours, leaving_in_night_mode_hides_the_tint_before_the_end) {
  struct row {
    const char* way;
    void (*leave)(HWND main);
  };
  const row rows[] = {
      {"quit command", [](HWND main) { send_command(main, 1); }},
      {"close request", [](HWND main) { request_close(main); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.way);
    launcher_run run;
    run.write_project(three_entry_project());
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(bring_window_to_front(run.process.main));
    night_mode_on(run);
    const HWND tint = night_tint(run.process);
    ASSERT_TRUE(IsWindowVisible(tint));
    r.leave(run.process.main);
    // Seen hidden while the program still runs: it waits after hiding the tint, before it ends.
    bool hidden_while_running = false;
    wait_for([&] {
      const bool running = WaitForSingleObject(run.process.info.hProcess, 0) == WAIT_TIMEOUT;
      if (running && IsWindow(tint) && !IsWindowVisible(tint) && IsWindowVisible(run.process.main))
        hidden_while_running = true;
      return !running;
    }, 10000);
    EXPECT_TRUE(hidden_while_running);
    DWORD code = 1234;
    EXPECT_TRUE(wait_for_exit(run.process, 10000, code));
    EXPECT_EQ(code, 0u);
  }
}

TEST(launcher_behaviours, the_tint_and_message_windows_follow_every_move) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const HWND main = run.process.main;
  const HWND tint = night_tint(run.process);
  ASSERT_NE(tint, nullptr);
  HWND message = nullptr;
  for (const top_window& w : process_windows(run.process.info.dwProcessId))
    if (w.title == L"QOR - Tolvane - Message Window") message = w.hwnd;
  ASSERT_NE(message, nullptr);
  const auto offset = [&](HWND w) {
    const RECT a = outer_rect(w), b = outer_rect(main);
    return std::to_string(a.left - b.left) + "," + std::to_string(a.top - b.top);
  };
  EXPECT_EQ(rect_text(outer_rect(tint)), rect_text(outer_rect(main)));
  EXPECT_EQ(offset(message), "50,50");

  // The main window moved: both go along at their offsets.
  SetWindowPos(main, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  settle(run.process);
  EXPECT_EQ(rect_text(outer_rect(tint)), rect_text(outer_rect(main)));
  EXPECT_EQ(offset(message), "50,50");

  // The entry editor makes the main window taller: the tint takes the same height, and still
  // covers it after the next move.
  send_command(main, 2);
  ASSERT_TRUE(wait_for([&] { return client_size(main).cy > 600; })) << "the entry editor did not open";
  settle(run.process);
  SetWindowPos(main, nullptr, 60, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  settle(run.process);
  EXPECT_EQ(rect_text(outer_rect(tint)), rect_text(outer_rect(main)));

  // The tint moved by other means keeps its new place relative to the main window.
  SetWindowPos(tint, nullptr, 60 + 7, 30 + 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  settle(run.process);
  SetWindowPos(main, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  settle(run.process);
  EXPECT_EQ(offset(tint), "7,11");
  EXPECT_EQ(offset(message), "50,50");
  EXPECT_EQ(run.quit(), 0u);
}

// A window of the test's own that takes the foreground from the launcher.
struct other_window {
  HWND hwnd = nullptr;
  other_window() {
    WNDCLASSW c{};
    c.lpfnWndProc = DefWindowProcW;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = L"behaviours.other";
    RegisterClassW(&c);
    hwnd = CreateWindowW(L"behaviours.other", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 700, 200, 150,
                         nullptr, nullptr, c.hInstance, nullptr);
  }
  ~other_window() { DestroyWindow(hwnd); }
  // The window's messages handled, as any program in the foreground does: the launcher's switch
  // to the foreground sends this window its deactivation and waits for the answer.
  static void pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  bool take_foreground() {
    return wait_for([&] {
      pump();
      if (GetForegroundWindow() == hwnd) return true;
      SetForegroundWindow(hwnd);
      return false;
    }, 3000);
  }
};

TEST(launcher_behaviours, mouse_over_mode_brings_the_main_window_back_on_a_mouse_move) {
  struct row {
    const char* name;
    bool mode_on_before_deactivation;
    bool mode_on_at_move;
    bool to_front;
  };
  const row rows[] = {
      {"on, deactivated, mouse over the launcher", true, true, true},
      {"deactivated while off, switched on later: still armed", false, true, true},
      {"off", false, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(three_entry_project());
    SetCursorPos(1, 1);
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    ASSERT_TRUE(bring_window_to_front(main));
    const auto toggle = [&](const wchar_t* status) {
      send_command(main, cmd_toggle_mouseover);
      ASSERT_TRUE(wait_for([&] { return status_text(main) == status; }));
    };
    if (r.mode_on_before_deactivation) toggle(L" Mouseover-Mode wurde eingeschaltet.");
    other_window other;
    ASSERT_TRUE(other.take_foreground());
    settle(run.process);
    if (r.mode_on_at_move && !r.mode_on_before_deactivation) toggle(L" Mouseover-Mode wurde eingeschaltet.");
    settle(run.process);
    ASSERT_EQ(GetForegroundWindow(), other.hwnd) << "a menu command alone does not activate";
    // The pointer moves over the entry list.
    const POINT over = list_row_point(main, entry_list, 1);
    pointer_to(over.x - 5, over.y);
    pointer_to(over.x, over.y);
    const bool front = wait_for(
        [&] {
          other_window::pump();
          return GetForegroundWindow() == main;
        },
        r.to_front ? 3000 : 600);
    EXPECT_EQ(front, r.to_front);
    other_window::pump();
    if (r.mode_on_at_move) toggle(L" Mouseover-Mode wurde ausgeschaltet.");
    SetCursorPos(1, 1);
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_behaviours, the_saved_position_is_where_the_next_start_opens) {
  struct row {
    const char* name;
    int x, y;
  };
  // Partly off the screen, and left of the first monitor as a second one at negative coordinates is.
  const row rows[] = {{"partly off the screen", 1100, 900}, {"at negative coordinates", -300, -20}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(three_entry_project());
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    SetWindowPos(main, nullptr, r.x, r.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(run.process);
    send_command(main, cmd_save_window_pos);
    ASSERT_TRUE(wait_for([&] { return status_text(main) == L" Fensterposition wurde gesichert."; }));
    EXPECT_EQ(system_value(run.folder, "WinX"), std::to_string(r.x));
    EXPECT_EQ(system_value(run.folder, "WinY"), std::to_string(r.y));
    EXPECT_EQ(system_value(run.folder, "Win_Std"), "0");
    EXPECT_EQ(run.quit(), 0u);
    end_launcher(run.process);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(outer_rect(run.process.main).left, r.x);
    EXPECT_EQ(outer_rect(run.process.main).top, r.y);
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_behaviours, resetting_the_position_keeps_the_window_and_the_next_start_centres_it) {
  launcher_run run;
  run.write_project(three_entry_project("WinX = 40\r\nWinY = 30\r\nWin_Std = 0\r\n"));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_EQ(outer_rect(main).left, 40);
  send_command(main, cmd_reset_window_pos);
  ASSERT_TRUE(wait_for([&] { return status_text(main) == L" Fensterposition wurde zur\u00FCckgesetzt."; }));
  EXPECT_EQ(outer_rect(main).left, 40) << "the window does not move now";
  EXPECT_EQ(outer_rect(main).top, 30);
  EXPECT_EQ(system_value(run.folder, "Win_Std"), "1");
  EXPECT_EQ(system_value(run.folder, "WinX"), "40");
  EXPECT_EQ(run.quit(), 0u);
  end_launcher(run.process);
  ASSERT_TRUE(run.start());
  // The standard place: centred for the width and for the height with the entry editor open.
  const RECT r = outer_rect(run.process.main);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 770) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 720) / 2);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_behaviours, the_first_display_of_an_entry_without_description_or_picture) {
  struct row {
    const char* name;
    fixture_entry entry;
    bool description_shown;
    bool picture_shown;
  };
  const row rows[] = {
      {"neither: the description is moved out of the window, the picture hidden",
       {"1", "Leer", "", "", "", ""}, false, false},
      {"a description without a picture file", {"1", "Text", "Zeile eins##Zeile zwei", "fehlt.png", "", ""}, true,
       false},
      {"a picture without a description", {"1", "Bild", "", "rot.png", "", ""}, false, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(entry_project({r.entry}));
    run.write_picture(L"rot.png", solid_png(40, 30, RGB(200, 0, 0)));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    settle(run.process);
    const control_state description = read_control(main, description_view);
    EXPECT_EQ(description.rect.left, r.description_shown ? 290 : 2290);
    if (r.description_shown) {
      EXPECT_EQ(description.text, L"Zeile eins\r\nZeile zwei");
    }
    EXPECT_EQ(read_control(main, picture_view).visible, r.picture_shown);
    EXPECT_FALSE(read_control(main, background_view).enabled) << "the background leaves the mouse to the window";
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
