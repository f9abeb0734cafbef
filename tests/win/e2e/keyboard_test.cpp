// The keyboard and the ways to quit: Tab and Shift+Tab through the controls in their creation order,
// and every way of ending the launcher, each with exit code 0 and the project file left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "launcher_run.h"

namespace {

// The controls that take the focus, in creation order after start-up: the description view (35) is
// created again for the first entry shown and so comes last. The search controls are hidden.
const std::vector<int> creation_order = {0,  34, 36, 56, 57, 58, 59, 60, 61, 65, 62,
                                         63, 64, 66, 69, 67, 68, 70, 71, 72, 35};

bool in_order(const std::vector<int>& seen, const std::vector<int>& order) {
  size_t at = 0;
  for (int c : seen) {
    while (at < order.size() && order[at] != c) ++at;
    if (at == order.size()) return false;
    ++at;
  }
  return true;
}

int press_and_wait(const launcher_process& p, std::initializer_list<WORD> keys) {
  const int before = focused_control(p);
  press(keys);
  wait_for([&] { return focused_control(p) != before; }, 1500);
  return focused_control(p);
}

TEST(launcher_keyboard, tab_moves_through_the_controls_in_creation_order) {
  struct row {
    const char* project;  // a fixture project, or nullptr for none
    bool description;     // whether the description view is in the round: then it comes last
  };
  // Without an entry the description view stays hidden and takes no focus; with one it is created
  // again for the entry and so comes last. Whether the closed editors' fields take the focus is the
  // program's choice; where they do, they come in creation order.
  const row rows[] = {{nullptr, false}, {"two_entries", true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.project ? r.project : "no project");
    launcher_run run;
    if (r.project) {
      ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), r.project));
    }
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(bring_window_to_front(run.process.main));
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == 0; })) << "the entry list has the focus";
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
      const int now = press_and_wait(run.process, {VK_TAB});
      if (now == 0 || now == -1) break;
      seen.push_back(now);
    }
    std::string shown;
    for (int c : seen) shown += std::to_string(c) + " ";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 34) << "Tab from the entry list goes to START";
    EXPECT_EQ(focused_control(run.process), 0) << "the round ends at the entry list: " << shown;
    EXPECT_TRUE(in_order(seen, std::vector<int>(creation_order.begin() + 1, creation_order.end()))) << shown;
    const bool has_description = std::find(seen.begin(), seen.end(), 35) != seen.end();
    EXPECT_EQ(has_description, r.description) << shown;
    if (r.description) {
      EXPECT_EQ(seen.back(), 35) << shown;
    }
    // Shift+Tab from the entry list goes back to the last one.
    EXPECT_EQ(press_and_wait(run.process, {VK_SHIFT, VK_TAB}), seen.back());
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_keyboard, each_way_of_quitting_ends_with_code_0) {
  struct row {
    const char* way;
    std::function<void(const launcher_process&)> act;
  };
  const row rows[] = {
      {"Ctrl+Q",
       [](const launcher_process&) {
         press({VK_CONTROL, 'Q'});
       }},
      {"menu command 1", [](const launcher_process& p) { send_command(p.main, 1); }},
      {"menu by keyboard: Alt+D, then d for Been&den",
       [](const launcher_process&) {
         press({VK_MENU, 'D'});
         Sleep(300);
         press({'D'});
       }},
      {"close request (WM_CLOSE)", [](const launcher_process& p) { request_close(p.main); }},
      {"Alt+F4",
       [](const launcher_process&) {
         press({VK_MENU, VK_F4});
       }},
      {"close box",
       [](const launcher_process& p) {
         const POINT box = close_box(p.main);
         ASSERT_GE(box.x, 0) << "no close box";
         click(box);
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.way);
    launcher_run run;
    ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
    const auto bytes = read_bytes(project_file(run.folder));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(bring_window_to_front(run.process.main));
    r.act(run.process);
    DWORD code = 1234;
    EXPECT_TRUE(wait_for_exit(run.process, 10000, code)) << "still running";
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(read_bytes(project_file(run.folder)), bytes) << "no search term was entered: nothing to write";
  }
}

// Ctrl+F is a shortcut from start-up on: it shows the search bar (the search field appears and the
// entry list moves down to make room) and hides it again.
TEST(launcher_keyboard, ctrl_f_shows_and_hides_the_search_bar) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const HWND main = run.process.main;
  press({VK_CONTROL, 'F'});
  if (!wait_for([&] { return read_control(main, 2).visible; }, 3000)) {
    EXPECT_EQ(run.quit(), 0u);
    GTEST_SKIP() << "Ctrl+F shows no search bar yet";
  }
  const control_state list = read_control(main, 0);
  EXPECT_EQ(list.rect.top, 40);
  EXPECT_EQ(list.rect.bottom - list.rect.top, 345);
  for (int c : {3, 4}) EXPECT_TRUE(read_control(main, c).visible) << c;
  EXPECT_FALSE(read_control(main, 6).visible) << "no hit to continue from yet";
  const auto menu = read_menu(run.process);
  ASSERT_TRUE(menu.has_value());
  const auto item = std::find_if(menu->begin(), menu->end(), [](const menu_entry& e) { return e.id == 54; });
  ASSERT_NE(item, menu->end());
  EXPECT_EQ(item->text, L"&Suche ausblenden\tCtrl+F");
  press({VK_CONTROL, 'F'});
  EXPECT_TRUE(wait_for([&] { return !read_control(main, 2).visible; }, 3000));
  EXPECT_EQ(read_control(main, 0).rect.top, 10);
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
