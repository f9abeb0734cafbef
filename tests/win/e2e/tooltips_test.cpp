// The balloon tooltips seen from outside: the balloon window's tools and settings as the mouse moves
// over the launcher. (The cursors a window of another process shows cannot be read from outside
// under Wine; the cases of the link cursors run inside the test program.)
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "behaviours_fixture.h"
#include "real_input.h"

namespace {

// The launcher's balloon tooltip window (the plain control tooltips are not balloons).
HWND balloon_window(const launcher_process& p) {
  for (const top_window& w : process_windows(p.info.dwProcessId))
    if (_wcsicmp(w.class_name.c_str(), L"tooltips_class32") == 0 && (GetWindowLongW(w.hwnd, GWL_STYLE) & TTS_BALLOON))
      return w.hwnd;
  return nullptr;
}

LRESULT tool_count(HWND balloon) { return SendMessageW(balloon, TTM_GETTOOLCOUNT, 0, 0); }

TEST(launcher_tooltips, the_balloon_tools_come_with_the_first_mouse_move_and_stay_three) {
  launcher_run run;
  run.write_project(three_entry_project());
  pointer_to(1, 1);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  settle(run.process);
  const HWND balloon = balloon_window(run.process);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(tool_count(balloon), 0) << "no tool before the first mouse move over the launcher";
  EXPECT_FALSE(IsWindowVisible(balloon));

  const POINT over = list_row_point(main, entry_list, 0);
  for (int step = 0; step < 40; ++step) pointer_to(over.x + step % 7, over.y + step % 5);
  ASSERT_TRUE(wait_for([&] { return tool_count(balloon) == 3; }));
  for (int step = 0; step < 40; ++step) pointer_to(over.x + step % 9, over.y);
  settle(run.process);
  EXPECT_EQ(tool_count(balloon), 3) << "every move registers the same three tools again";
  // The shared settings: 30 seconds up, wrapped at 280 pixels, green on pale green.
  EXPECT_EQ(SendMessageW(balloon, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000);
  EXPECT_EQ(SendMessageW(balloon, TTM_GETMAXTIPWIDTH, 0, 0), 280);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(balloon, TTM_GETTIPTEXTCOLOR, 0, 0)), RGB(0, 45, 0));
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(balloon, TTM_GETTIPBKCOLOR, 0, 0)), RGB(195, 255, 195));
  pointer_to(1, 1);
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
