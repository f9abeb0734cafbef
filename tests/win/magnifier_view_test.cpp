// The magnifier's view, read back from the screen while the program runs on its own: the pattern
// around the pointer enlarged by the chosen factor, with the drawn pointer at the centre.
#include "magnifier_view.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "magnifier_input.h"
#include "magnifier_pattern.h"
#include "magnifier_process.h"
#include "magnifier_screen.h"

namespace {

struct magnifier_view : ::testing::Test {
  static inline pattern_window pattern;
  static inline pointer_pictures pictures;
  magnifier_process m;

  static void SetUpTestSuite() {
    open_pattern_window(pattern, {640, 380});
    pictures = read_pointer_pictures();
  }
  static void TearDownTestSuite() { close_pattern_window(pattern); }

  void SetUp() override {
    ASSERT_NE(pattern.hwnd, nullptr);
    ASSERT_EQ(pictures.mask.width, 12);
    ASSERT_TRUE(start_magnifier(m));
    ASSERT_TRUE(wait_until([&] { return view_drawn(m); })) << "the polling loop did not start";
    ASSERT_TRUE(bring_to_front(m.form));
  }
  void TearDown() override { end_magnifier(m); }

  // A screen point of the pattern, relative to its centre.
  static POINT in_pattern(int dx, int dy) { return {pattern.origin.x + 128 + dx, pattern.origin.y + 128 + dy}; }

  // Ctrl+A to Ctrl+D.
  void choose_factor(int z) { press_keys({VK_CONTROL, static_cast<WORD>('A' + z - 1)}); }

  int view_width() const { return view_on_screen(m).right - view_on_screen(m).left; }
  int view_height() const { return view_on_screen(m).bottom - view_on_screen(m).top; }
};

TEST_F(magnifier_view, opens_at_its_designed_size) {
  RECT outer{};
  GetWindowRect(m.form, &outer);
  EXPECT_EQ(outer.left, 208);
  EXPECT_EQ(outer.top, 284);
  EXPECT_EQ(outer.right - outer.left, 191);
  EXPECT_EQ(outer.bottom - outer.top, 126);
  wchar_t caption[16]{};
  GetWindowTextW(m.form, caption, 16);
  EXPECT_STREQ(caption, L"Lupe");
  EXPECT_NE(GetWindowLongW(m.form, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// Every factor, on a view of odd and of even size: the whole view, pixel for pixel.
TEST_F(magnifier_view, enlarges_the_screen_around_the_pointer) {
  struct row {
    int w, h, z;
  };
  const row rows[] = {{179, 95, 1}, {179, 95, 2}, {179, 95, 3}, {179, 95, 4},
                      {180, 96, 1}, {180, 96, 2}, {180, 96, 3}, {180, 96, 4}};
  int step = 0;
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << " x " << r.h << " at " << r.z * 100 << " %");
    ASSERT_TRUE(set_view_size(m, r.w, r.h));
    choose_factor(r.z);
    // A new place each time: the view changes only when the pointer moves.
    const POINT at = in_pattern(step % 7 - 3, step % 5 - 2);
    ++step;
    ASSERT_TRUE(move_pointer(at));
    const screen_pixels want = expected_view(r.w, r.h, r.z, at, pattern, pictures);
    EXPECT_EQ(view_difference(wait_for_view(m, want), want), "");
  }
}

// The copy covers 2 x (W div 2) columns and 2 x (H div 2) rows: at 100 % the last ones stay white.
TEST_F(magnifier_view, at_100_percent_an_odd_view_keeps_its_last_column_and_row_white) {
  ASSERT_TRUE(set_view_size(m, 177, 93));
  choose_factor(1);
  const POINT at = in_pattern(5, 3);
  ASSERT_TRUE(move_pointer(at));
  const screen_pixels want = expected_view(177, 93, 1, at, pattern, pictures);
  const screen_pixels got = wait_for_view(m, want);
  ASSERT_EQ(view_difference(got, want), "");
  for (int y = 0; y < 93; ++y) EXPECT_EQ(got.at(176, y), RGB(255, 255, 255)) << "row " << y;
  for (int x = 0; x < 177; ++x) EXPECT_EQ(got.at(x, 92), RGB(255, 255, 255)) << "column " << x;
  EXPECT_EQ(got.at(175, 5), pattern_colour(128 + 5 - 88 + 175, 128 + 3 - 46 + 5));
}

// Over the magnifier's own view, its border included, nothing is copied.
TEST_F(magnifier_view, over_its_own_view_shows_white_with_the_pointer) {
  RECT panel{};
  GetWindowRect(m.panel, &panel);
  const RECT view = view_on_screen(m);
  const int w = view.right - view.left;
  const int h = view.bottom - view.top;
  for (const POINT at :
       {POINT{view.left + 30, view.top + 20}, POINT{panel.left, panel.top}, POINT{view.right - 1, view.bottom - 1}}) {
    SCOPED_TRACE(testing::Message() << "pointer at " << at.x << ", " << at.y);
    ASSERT_TRUE(move_pointer(in_pattern(0, 0)));
    const screen_pixels pattern_view = expected_view(w, h, 2, in_pattern(0, 0), pattern, pictures);
    ASSERT_EQ(view_difference(wait_for_view(m, pattern_view), pattern_view), "");
    ASSERT_TRUE(move_pointer(at));
    const screen_pixels want = expected_view(w, h, 2, at, pattern, pictures, true);
    EXPECT_EQ(view_difference(wait_for_view(m, want), want), "");
  }
}

// A new factor shows only once the pointer moves: until then the view keeps what it showed.
TEST_F(magnifier_view, a_new_factor_waits_for_the_pointer_to_move) {
  const int w = view_width();
  const int h = view_height();
  const POINT at = in_pattern(-4, 2);
  ASSERT_TRUE(move_pointer(at));
  const screen_pixels at_200 = expected_view(w, h, 2, at, pattern, pictures);
  ASSERT_EQ(view_difference(wait_for_view(m, at_200), at_200), "");
  choose_factor(3);
  Sleep(300);
  EXPECT_EQ(view_difference(read_screen(view_on_screen(m)), at_200), "");
  ASSERT_TRUE(move_pointer({at.x + 1, at.y}));
  const screen_pixels at_300 = expected_view(w, h, 3, {at.x + 1, at.y}, pattern, pictures);
  EXPECT_EQ(view_difference(wait_for_view(m, at_300), at_300), "");
}

// The popup menu's window, once it shows.
HWND open_popup_menu(const magnifier_process& m) {
  const RECT view = view_on_screen(m);
  right_click_at({view.left + 10, view.top + 10});
  HWND popup = nullptr;
  wait_until([&] {
    popup = FindWindowW(L"#32768", nullptr);
    return popup && IsWindowVisible(popup);
  });
  return popup;
}

// The menu as drawn: its item rows from top to bottom (the separator is no row), and which of them
// shows a check. A checked row has dark pixels left of where the texts begin.
struct drawn_menu {
  int rows = 0;
  std::vector<int> checked;
};

drawn_menu read_drawn_menu(HWND popup) {
  RECT r{};
  GetWindowRect(popup, &r);
  const screen_pixels s = read_screen(r);
  auto dark = [&](int x, int y) {
    const COLORREF c = s.at(x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
  };
  // Rows of text: runs of lines with dark pixels in the right half, where every item has its
  // shortcut; taller than the separator line.
  std::vector<std::pair<int, int>> rows;
  for (int y = 3; y < s.height - 3; ++y) {
    bool any = false;
    for (int x = s.width / 2; x < s.width - 3 && !any; ++x) any = dark(x, y);
    if (!any) continue;
    if (!rows.empty() && rows.back().second == y - 1)
      rows.back().second = y;
    else
      rows.push_back({y, y});
  }
  std::erase_if(rows, [](const auto& row) { return row.second - row.first < 4; });
  std::vector<int> leftmost;
  for (const auto& [top, bottom] : rows) {
    int left = s.width;
    for (int y = top; y <= bottom; ++y)
      for (int x = 3; x < left; ++x)
        if (dark(x, y)) left = x;
    leftmost.push_back(left);
  }
  drawn_menu menu;
  menu.rows = static_cast<int>(rows.size());
  if (leftmost.empty()) return menu;
  const int text_start = *std::max_element(leftmost.begin(), leftmost.end());
  for (size_t i = 0; i < leftmost.size(); ++i)
    if (leftmost[i] + 4 < text_start) menu.checked.push_back(static_cast<int>(i));
  return menu;
}

// Each zoom item chosen from the menu: it is the one item checked next time, and the view shows
// its factor.
TEST_F(magnifier_view, menu_choice_checks_its_item_and_sets_the_factor) {
  HWND popup = open_popup_menu(m);
  ASSERT_NE(popup, nullptr) << "a right click on the view opens the menu";
  drawn_menu menu;
  ASSERT_TRUE(wait_until([&] { return (menu = read_drawn_menu(popup)).rows == 5; }));
  EXPECT_EQ(menu.checked, std::vector<int>{1}) << "200 % at the start";
  press_keys({VK_ESCAPE});
  ASSERT_TRUE(wait_until([&] { return !IsWindowVisible(popup); }));

  const int w = view_width();
  const int h = view_height();
  for (const int item : {0, 2, 3, 1}) {
    SCOPED_TRACE(testing::Message() << "item " << item);
    popup = open_popup_menu(m);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i <= item; ++i) press_keys({VK_DOWN});
    press_keys({VK_RETURN});
    ASSERT_TRUE(wait_until([&] { return !IsWindowVisible(popup); }));
    const POINT at = in_pattern(item, -item);
    ASSERT_TRUE(move_pointer(at));
    const screen_pixels want = expected_view(w, h, item + 1, at, pattern, pictures);
    EXPECT_EQ(view_difference(wait_for_view(m, want), want), "");

    popup = open_popup_menu(m);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(wait_until([&] { return (menu = read_drawn_menu(popup)).rows == 5; }));
    EXPECT_EQ(menu.checked, std::vector<int>{item});
    press_keys({VK_ESCAPE});
    ASSERT_TRUE(wait_until([&] { return !IsWindowVisible(popup); }));
  }
}

}  // namespace
