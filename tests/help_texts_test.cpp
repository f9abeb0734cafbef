// The About box's and the help boxes' texts and captions. The help texts are read word for word
// from the real boxes end to end; here: how every text is put together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_texts.h"
#include "help_texts.h"
#include "launcher_state.h"

namespace {

std::vector<std::u16string> lines_of(const std::u16string& text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u'\r', start)) != std::u16string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line ends with a CR too";
  return lines;
}

TEST(help_texts, about_box_shows_title_version_and_three_of_the_four_lines) {
  launcher_state_init();
  about_texts_decipher();
  EXPECT_EQ(about_box_caption(), u"About QOR - Tolvane");
  const std::u16string text = about_box_text();
  EXPECT_EQ(text, u"QOR - Tolvane (Editor)\r Version 2.7.5.2\r" + program.about_line_c + u"\r" + program.about_line_d +
                      u"\r\r" + program.about_line_a + u"\r");
  EXPECT_EQ(text.find(program.about_line_b), std::u16string::npos) << "the second About line is not shown";
  EXPECT_EQ(text.find(u'\n'), std::u16string::npos);
}

TEST(help_texts, each_help_text_is_a_heading_a_rule_an_empty_line_and_its_lines) {
  struct row {
    int command;
    const char16_t* heading;
    std::size_t rule;
    std::size_t lines;  // numbered lines, the heading and the rule included
    const char16_t* last;
  };
  const row rows[] = {
      {56, u" Programme und Grafikdateien", 35, 10, u"Sie mit diesem Werkzeug haben."},
      {57, u" Projekte", 12, 12, u"anderen Datenträger zu kopieren."},
      {58, u" Tipps zu Grafikdateien", 26, 14, u"PNG-Dateien, jedoch liegt die Farbtiefe nur bei 256 Farben."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.command);
    const std::u16string text = help_text(r.command);
    EXPECT_EQ(text.find(u'\n'), std::u16string::npos) << "lines end with a CR alone";
    const std::vector<std::u16string> lines = lines_of(text);
    ASSERT_EQ(lines.size(), r.lines + 1) << "with the empty line after the rule";
    EXPECT_EQ(lines[0], r.heading);
    EXPECT_EQ(lines[1], std::u16string(r.rule, u'_'));
    EXPECT_EQ(lines[2], u"");
    EXPECT_EQ(lines.back(), r.last);
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << i;
  }
}

TEST(help_texts, other_numbers_have_no_help_text) {
  for (int command : {0, 55, 59, 26}) EXPECT_EQ(help_text(command), u"") << command;
}

}  // namespace
