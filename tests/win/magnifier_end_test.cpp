// How the magnifier ends: each way the user has, and the click that comes too early to count.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "magnifier_input.h"
#include "magnifier_process.h"
#include "magnifier_screen.h"
#include "magnifier_view.h"

namespace {

POINT view_point(const magnifier_process& m, int x, int y) {
  const RECT v = view_on_screen(m);
  return {v.left + x, v.top + y};
}

// The close button, found the way the system finds it: by asking the window what lies where.
POINT close_button(const magnifier_process& m) {
  RECT r{};
  GetWindowRect(m.form, &r);
  for (int y = r.top; y < r.top + 30; ++y)
    for (int x = r.right - 1; x > r.right - 40; --x) {
      const LRESULT hit = SendMessageW(m.form, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      if (hit == HTCLOSE) return {x - 3, y + 3};
    }
  return {-1, -1};
}

void choose_ende_from_menu(const magnifier_process& m) {
  right_click_at(view_point(m, 10, 10));
  wait_until([] {
    HWND popup = FindWindowW(L"#32768", nullptr);
    return popup && IsWindowVisible(popup);
  });
  // Down past the four zoom items; the separator is skipped.
  for (int i = 0; i < 5; ++i) press_keys({VK_DOWN});
  press_keys({VK_RETURN});
}

TEST(magnifier_end, each_way_ends_the_program) {
  struct row {
    const char* way;
    std::function<void(const magnifier_process&)> act;
  };
  const row rows[] = {
      {"left click on the view", [](const magnifier_process& m) { left_click_at(view_point(m, 40, 30)); }},
      {"double click on the view",
       [](const magnifier_process& m) {
         left_click_at(view_point(m, 40, 30));
         left_click_at(view_point(m, 40, 30));
       }},
      {"menu item Ende", choose_ende_from_menu},
      {"Ctrl+Q",
       [](const magnifier_process&) {
         press_keys({VK_CONTROL, 'Q'});
       }},
      {"Alt+F4",
       [](const magnifier_process&) {
         press_keys({VK_MENU, VK_F4});
       }},
      {"close button",
       [](const magnifier_process& m) {
         const POINT p = close_button(m);
         ASSERT_GE(p.x, 0) << "no close button found";
         left_click_at(p);
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.way);
    magnifier_process m;
    ASSERT_TRUE(start_magnifier(m));
    EXPECT_TRUE(wait_until([&] { return view_drawn(m); })) << "the polling loop did not start";
    EXPECT_TRUE(bring_to_front(m.form));
    r.act(m);
    DWORD code = 1234;
    EXPECT_TRUE(wait_for_exit(m, 5000, code)) << "still running";
    EXPECT_EQ(code, 0u);
    end_magnifier(m);
  }
}

// The loop clears the stop request when it starts, so a click before the first tick counts for
// nothing. The click is sent, so it has been handled when the call returns; that it came before the
// first tick shows in the view, which the first pass draws at once and which until then shows the
// panel's colour.
TEST(magnifier_end, a_click_before_the_first_tick_does_nothing) {
  const COLORREF panel_colour = GetSysColor(COLOR_BTNFACE);
  bool early = false;
  for (int attempt = 0; attempt < 5 && !early; ++attempt) {
    magnifier_process m;
    ASSERT_TRUE(start_magnifier(m));
    const LPARAM at = MAKELPARAM(40, 30);
    SendMessageW(m.panel, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(m.panel, WM_LBUTTONUP, 0, at);
    const screen_pixels after_click = read_screen(view_on_screen(m));
    early = !after_click.pixels.empty() && std::all_of(after_click.pixels.begin(), after_click.pixels.end(),
                                                       [&](COLORREF c) { return c == panel_colour; });
    if (early) {
      EXPECT_TRUE(wait_until([&] { return view_drawn(m); })) << "the loop did not start";
      DWORD code = 0;
      EXPECT_FALSE(wait_for_exit(m, 500, code)) << "ended by the early click";
      // A click now ends it.
      SendMessageW(m.panel, WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageW(m.panel, WM_LBUTTONUP, 0, at);
      EXPECT_TRUE(wait_for_exit(m, 5000, code));
      EXPECT_EQ(code, 0u);
    }
    end_magnifier(m);
  }
  if (!early) GTEST_SKIP() << "the first tick came before the click could be sent, five times";
}

}  // namespace
