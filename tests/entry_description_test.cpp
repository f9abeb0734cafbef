#include <gtest/gtest.h>

#include "entry_description.h"

namespace {

TEST(entry_description, every_line_break_is_stored_as_two_number_signs) {
  struct store_case { std::u16string shown, stored; };
  const store_case cases[] = {
      {u"", u""},
      {u"eins zwei", u"eins zwei"},
      {u"eins\r\nzwei", u"eins##zwei"},
      {u"eins\r\n\r\nzwei\r\n", u"eins####zwei##"},
      // Breaks that are not CR LF pairs would end the file's line: stored the same way.
      {u"eins\nzwei", u"eins##zwei"},
      {u"eins\rzwei", u"eins##zwei"},
      {u"a\n\rb", u"a####b"},
      {u"a\r\r\nb", u"a####b"},
      {u"\n", u"##"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored.size());
    EXPECT_EQ(description_to_stored(c.shown), c.stored);
  }
}

TEST(entry_description, stored_number_sign_pairs_come_back_as_line_breaks) {
  struct show_case { std::u16string stored, shown; };
  const show_case cases[] = {
      {u"", u""},
      {u"eins##zwei", u"eins\r\nzwei"},
      {u"eins###zwei", u"eins\r\n#zwei"},  // read from the left: a break, then one sign
      {u"a####b", u"a\r\n\r\nb"},
      {u"#a#b#", u"#a#b#"},
      {u"##", u"\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown.size());
    EXPECT_EQ(description_from_stored(c.stored), c.shown);
  }
}

TEST(entry_description, round_trips) {
  // Typed "##" is kept as typed and shows as a line break the next time.
  EXPECT_EQ(description_from_stored(description_to_stored(u"x##y")), u"x\r\ny");
  // A lone LF comes back as a CR LF pair, and stays one from then on.
  const std::u16string once = description_from_stored(description_to_stored(u"a\nb"));
  EXPECT_EQ(once, u"a\r\nb");
  EXPECT_EQ(description_from_stored(description_to_stored(once)), once);
}

}  // namespace
