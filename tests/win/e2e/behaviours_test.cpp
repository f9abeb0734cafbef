// The window behaviours seen from outside: night mode and its tint window in the stacking order,
// over minimise and restore and at the end; mouse-over mode; saving and resetting the start
// position; what the first display shows.
#include <gtest/gtest.h>

#include <string>

#include "behaviours_fixture.h"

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

}  // namespace
