// A window's shortcut list and the Tab order over its children.
#include <gtest/gtest.h>

#include <vector>

#include "shortcut_list.h"
#include "tab_order.h"

namespace {

TEST(shortcut_list, starts_with_tab_and_shift_tab_and_replaces_by_key) {
  shortcut_list list = shortcut_list_initial();
  ASSERT_NE(shortcut_list_find(list, 0x09), nullptr);
  EXPECT_EQ(shortcut_list_find(list, 0x09)->action, shortcut_action::focus_next);
  EXPECT_EQ(shortcut_list_find(list, 0x10009)->action, shortcut_action::focus_previous);
  EXPECT_EQ(shortcut_list_find(list, 0x20009), nullptr);  // Ctrl+Tab is another key

  // The launcher's order: Return first from the editing set, then Return again with command 12.
  shortcut_list_add(list, 0x20045, 2);
  shortcut_list_add(list, 0x0D, 99);
  shortcut_list_add(list, 0x20046, 54);
  shortcut_list_add(list, 0x0D, 12);
  EXPECT_EQ(list.entries.size(), 5u);
  EXPECT_EQ(shortcut_list_find(list, 0x0D)->event, 12);
  EXPECT_EQ(shortcut_list_find(list, 0x20046)->event, 54);

  shortcut_list_remove(list, 0x20045);
  shortcut_list_remove(list, 0x20045);  // not there: nothing happens
  EXPECT_EQ(shortcut_list_find(list, 0x20045), nullptr);
  EXPECT_EQ(list.entries.size(), 4u);

  // A built-in key given an event number raises that event from then on.
  shortcut_list_add(list, 0x09, 7);
  EXPECT_EQ(shortcut_list_find(list, 0x09)->action, shortcut_action::raise_event);
  EXPECT_EQ(shortcut_list_find(list, 0x09)->event, 7);
}

TEST(shortcut_list, codes_of_key_presses) {
  EXPECT_EQ(shortcut_code('F', false, true, false), 0x20046);
  EXPECT_EQ(shortcut_code(0x0D, false, false, false), 0x0D);
  EXPECT_EQ(shortcut_code(0x09, true, false, false), 0x10009);
  EXPECT_EQ(shortcut_code('Q', true, true, true), 0x70051);
}

TEST(tab_order, next_and_previous_wrap_round) {
  struct tab_case {
    std::vector<bool> stops;
    int current;
    bool backward;
    int want;
  };
  const tab_case cases[] = {
      {{true, false, true, true}, 0, false, 2},
      {{true, false, true, true}, 3, false, 0},   // after the last: the first
      {{true, false, true, true}, 0, true, 3},    // before the first: the last
      {{true, false, true, true}, 2, true, 0},    // skips what is not a stop
      {{true, false, true, true}, 1, false, 2},   // the focus on a window that is not a stop
      {{true, false, true, true}, -1, false, 0},  // no focus among them: forward starts at the first
      {{true, false, true, true}, -1, true, 3},   // and backward at the last
      {{false, true, false}, 1, false, 1},        // the only stop keeps the focus
      {{false, false}, 0, false, -1},
      {{}, -1, false, -1},
  };
  for (const tab_case& c : cases) {
    EXPECT_EQ(tab_order_next(c.stops, c.current, c.backward), c.want)
        << "current " << c.current << (c.backward ? " backward" : " forward");
  }
}

}  // namespace
