// The special characters: what each command copies and what its menu item and the status line show,
// with the long runs shown shorter than copied and the TAB shown as "[TAB]".
#include <gtest/gtest.h>

#include <string>

#include "menu_table.h"
#include "special_chars.h"

namespace {

std::u16string run(char16_t c, std::size_t n) { return std::u16string(n, c); }

struct special_row {
  int command;
  std::u16string copied;
  std::u16string in_item;
  std::u16string in_status;
  bool plural;
};

std::vector<special_row> special_rows() {
  const std::u16string overline = run(u'\u00A0', 12) + run(u'\u00AF', 12);
  return {
      {26, u"\u00AF", u"\u00AF", u"\u00AF", false},
      {27, overline, overline, overline, true},
      {28, run(u'\u00B7', 96), run(u'\u00B7', 50), run(u'\u00B7', 58), true},
      {29, run(u'\u2500', 39), run(u'\u2500', 39), run(u'\u2500', 14), true},
      {30, run(u'\u2550', 45), run(u'\u2550', 45), run(u'\u2550', 22), true},
      {31, u"\u25BA", u"\u25BA", u"\u25BA", false},
      {32, u"\u25C4", u"\u25C4", u"\u25C4", false},
      {33, u"\u25BC", u"\u25BC", u"\u25BC", false},
      {34, u"\u27BD", u"\u27BD", u"\u27BD", false},
      {35, u"\u2192", u"\u2192", u"\u2192", false},
      {36, u"\u2195", u"\u2195", u"\u2195", false},
      {37, u"\u2191", u"\u2191", u"\u2191", false},
      {38, u"\u2193", u"\u2193", u"\u2193", false},
      {39, u"\u226B", u"\u226B", u"\u226B", false},
      {40, u"\u226A", u"\u226A", u"\u226A", false},
      {41, u"\u2610", u"\u2610", u"\u2610", false},
      {42, u"\u2611", u"\u2611", u"\u2611", false},
      {43, u"\t", u"[TAB]", u"[TAB]", false},
  };
}

std::string units(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += std::to_string(static_cast<unsigned>(c)) + " ";
  return out;
}

TEST(special_chars, each_command_copies_and_shows_its_characters) {
  for (const special_row& r : special_rows()) {
    SCOPED_TRACE(r.command);
    const std::u16string copied = special_char_clipboard_text(r.command);
    EXPECT_EQ(copied.size(), r.copied.size());
    EXPECT_EQ(copied, r.copied) << units(copied);
    const std::u16string item = u"Sonderzeichen \"" + r.in_item + u"\" in Zwischenablage kopieren";
    EXPECT_EQ(special_char_item_text(r.command), item);
    EXPECT_EQ(menu_item_text(r.command, u"QOR - Tolvane"), item) << "the menu shows the same item";
    const std::u16string shown = u" Sonderzeichen \"" + r.in_status + u"\"";
    EXPECT_EQ(special_char_status_text(r.command), shown + (r.plural ? u" wurden in die Zwischenablage kopiert."
                                                                     : u" wurde in die Zwischenablage kopiert."));
    EXPECT_EQ(special_char_not_copied_text(r.command),
              shown + (r.plural ? u" konnten nicht in die Zwischenablage kopiert werden!"
                                : u" konnte nicht in die Zwischenablage kopiert werden!"));
  }
}

TEST(special_chars, copies_have_no_line_end_and_the_overline_is_indented_first) {
  for (int command = 26; command <= 43; ++command) {
    SCOPED_TRACE(command);
    const std::u16string copied = special_char_clipboard_text(command);
    ASSERT_FALSE(copied.empty());
    EXPECT_NE(copied.back(), u'\r');
    EXPECT_NE(copied.back(), u'\n');
  }
  const std::u16string overline = special_char_clipboard_text(27);
  ASSERT_EQ(overline.size(), 24u);
  EXPECT_EQ(overline.find_first_not_of(u'\u00A0'), 12u) << "the no-break spaces come first";
  EXPECT_EQ(overline.find_last_not_of(u'\u00AF'), 11u) << "the macrons after them";
}

TEST(special_chars, other_numbers_have_no_texts) {
  for (int command : {0, 12, 25, 44, 45, 46, -26, 1000}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(special_char_clipboard_text(command), u"");
    EXPECT_EQ(special_char_item_text(command), u"");
    EXPECT_EQ(special_char_status_text(command), u"");
    EXPECT_EQ(special_char_not_copied_text(command), u"");
  }
}

}  // namespace
