#include <gtest/gtest.h>

#include <string>

#include "popup_button.h"

namespace {

TEST(read_popup_button, only_a_right_button_choice_counts_and_it_counts_once) {
  const std::pair<std::u16string, int> cases[] = {{u"R", 1}, {u"L", 0}, {u"", 0}, {u"r", 0}};
  for (const auto& [button, right] : cases) {
    popup_right_click = 7;
    popup_button = button;
    read_popup_button();
    EXPECT_EQ(popup_right_click, right);
    EXPECT_TRUE(popup_button.empty());
    read_popup_button();  // the next command: nothing recorded for it
    EXPECT_EQ(popup_right_click, 0);
  }
}

}  // namespace
