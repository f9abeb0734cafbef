#include <gtest/gtest.h>

#include <limits>

#include "text.h"

namespace {

TEST(text, slicing) {
  const std::u16string t = u"Gestartet";
  struct slice_case { std::u16string got, want; };
  const slice_case cases[] = {
      {rt_str_left(t, 3), u"Ges"},        {rt_str_left(t, -1), u""},     {rt_str_left(t, 99), t},
      {rt_str_right(t, 3), u"tet"},       {rt_str_right(t, -5), u""},    {rt_str_right(t, 99), t},
      {rt_str_mid(t, 0, 2), u"Ge"},       {rt_str_mid(t, 1, 2), u"Ge"},  {rt_str_mid(t, -7, 3), u"Ges"},
      {rt_str_mid(t, 9, 5), u"t"},        {rt_str_mid(t, 10, 1), u""},   {rt_str_mid(t, 2, -1), u""},
      {rt_str_mid(t, 4, 0), u""},         {rt_str_mid(u"", 1, 1), u""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(rt_str_len(u"ä𝄞"), 3);  // counts UTF-16 units
}

TEST(text, find_ignoring_case) {
  struct find_case { std::u16string text, searched; std::int64_t start; int mode; std::int64_t want; };
  const find_case cases[] = {
      {u"Gruppe Administratoren", u"admin", 1, 1, 8},
      {u"Gruppe Administratoren", u"admin", 1, 0, 0},
      {u"abcabc", u"bc", 1, 0, 2},
      {u"abcabc", u"bc", 3, 0, 5},
      {u"abcabc", u"bc", 0, 0, 2},   // start below 1 counts as 1
      {u"abcabc", u"bc", 7, 0, 0},   // start past the end
      {u"abc", u"", 1, 1, 0},        // empty searched text
      {u"", u"a", 1, 1, 0},
      {u"ab", u"abc", 1, 1, 0},
      {u"ÄRGER", u"ärger", 1, 1, 1},
      {u"x🙂y", u"y", 1, 0, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt_str_find_mode(c.text, c.searched, c.start, c.mode), c.want) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(text, lower_and_replace) {
  EXPECT_EQ(rt_str_lower(u"ÄÖÜ Straße ABC"), u"äöü straße abc");
  EXPECT_EQ(rt_str_replace(u"a##b####c", u"##", u"\r\n"), u"a\r\nb\r\n\r\nc");
  EXPECT_EQ(rt_str_replace(u"aaa", u"aa", u"b"), u"ba");  // left to right, no overlaps
  EXPECT_EQ(rt_str_replace(u"abc", u"", u"x"), u"abc");
  EXPECT_EQ(rt_str_replace(u"abc", u"b", u""), u"ac");
  EXPECT_EQ(rt_str_replace_from(u"xAxax", u"a", u"-", 1, 1), u"x-x-x");
  EXPECT_EQ(rt_str_replace_from(u"xAxax", u"a", u"-", 0, 1), u"xAx-x");
  EXPECT_EQ(rt_str_replace_from(u"axaxa", u"a", u"-", 0, 2), u"ax-x-");
  EXPECT_EQ(rt_str_replace_from(u"axa", u"a", u"-", 0, 9), u"axa");
}

TEST(text, to_int) {
  struct int_case { std::u16string text; std::int64_t want; };
  const int_case cases[] = {
      {u"41", 41},         {u" 7x", 7},           {u"\t -12", -12},     {u"+5", 5},
      {u"$1F", 31},        {u"$ff", 255},         {u"-$10", -16},       {u"%101", 5},
      {u"%102", 2},        {u"x", 0},             {u"", 0},             {u"-", 0},
      {u"$", 0},           {u"$G", 0},            {u" ", 0},            {u"12 34", 12},
      {u"- 5", 0},         {u"0042", 42},
      {u"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {u"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
      {u"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {u"-99999999999999999999999", std::numeric_limits<std::int64_t>::min()},
      {u"$FFFFFFFFFFFFFFFFFF", std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(rt_str_to_int(c.text), c.want) << std::string(c.text.begin(), c.text.end());
}

TEST(text, from_int_char_spaces_compare) {
  EXPECT_EQ(rt_str_from_int(0), u"0");
  EXPECT_EQ(rt_str_from_int(42), u"42");
  EXPECT_EQ(rt_str_from_int(-8), u"-8");
  EXPECT_EQ(rt_str_from_int(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(rt_str_to_int(rt_str_from_int(std::numeric_limits<std::int64_t>::min())), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(rt_str_from_char(0x2192), u"→");
  EXPECT_EQ(rt_str_from_char(0x1D11E), u"𝄞");
  EXPECT_EQ(rt_str_spaces(3), u"   ");
  EXPECT_EQ(rt_str_spaces(-1), u"");
  EXPECT_EQ(rt_str_equal(u"a", u"a"), 1);
  EXPECT_EQ(rt_str_equal(u"a", u"A"), 0);
  EXPECT_EQ(rt_str_less(u"A", u"a"), 1);
  EXPECT_EQ(rt_str_less(u"a", u"a"), 0);
  EXPECT_EQ(rt_str_less(u"ab", u"b"), 1);
}

}  // namespace
