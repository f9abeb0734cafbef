// The About lines are held only enciphered. The plain texts live here: to change one, edit it below
// and paste the digit pairs that the failing test prints into launcher/about_texts.cpp.
#include <gtest/gtest.h>

#include <string>

#include "about_texts.h"
#include "launcher_state.h"
#include "text_decipher.h"
#include "text_encipher.h"

namespace {

const std::u16string about_plain[4] = {
    u"Freeware - Weitergabe ausdrücklich erwünscht.",
    u"Startet Programme, Links und Dokumente aus dem eigenen Ordner.",
    u"Portabler Programmstarter für Windows",
    u"Läuft von USB-Stick, CD oder Festplatte ohne Installation.",
};

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(about_texts, the_key_has_nine_characters_below_256) {
  const std::u16string key = about_key;
  EXPECT_EQ(key.size(), 9u);
  for (char16_t c : key) EXPECT_LT(c, 256);
}

TEST(about_texts, the_stored_lines_decipher_to_the_plain_lines) {
  launcher_state_init();
  about_texts_decipher();
  const std::u16string* lines[4] = {&program.about_line_a, &program.about_line_b, &program.about_line_c,
                                    &program.about_line_d};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (char16_t c : about_plain[i]) ASSERT_LT(c, 256) << "only characters below 256 can be stored";
    EXPECT_EQ(*lines[i], about_plain[i]) << "store: " << narrow(text_encipher(about_plain[i], about_key));
  }
}

TEST(about_texts, the_stored_lines_are_whole_upper_case_digit_pairs) {
  for (const char16_t* stored : about_lines_stored) {
    const std::u16string hex = stored;
    EXPECT_EQ(hex.size() % 2, 0u);
    EXPECT_EQ(hex.find_first_not_of(u"0123456789ABCDEF"), std::u16string::npos);
  }
}

}  // namespace
