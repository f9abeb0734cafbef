#include <gtest/gtest.h>

#include <string>

#include "text_decipher.h"
#include "text_encipher.h"

namespace {

std::u16string chars(std::initializer_list<unsigned> codes) {
  std::u16string s;
  for (unsigned c : codes) s.push_back(static_cast<char16_t>(c));
  return s;
}

TEST(text_decipher, follows_the_chaining_rule) {
  const unsigned s = text_decipher_start;
  struct decipher_case {
    const char* name;
    std::u16string hex, key, plain;
  };
  const decipher_case cases[] = {
      {"empty text", u"", u"k", u""},
      {"empty text, empty key", u"", u"", u""},
      {"one pair: start value and first key character", u"41", u"\x01", chars({0x41u ^ 0x01u ^ s})},
      {"second pair chains on the first pair's value", u"4141", u"\x01\x02",
       chars({0x41u ^ 0x01u ^ s, 0x41u ^ 0x02u ^ 0x41u})},
      {"empty key counts 0", u"00FF", u"", chars({s, 0xFFu})},
      {"key used again after its last character", u"000000", u"\x10\x20", chars({0x10u ^ s, 0x20u, 0x10u})},
      {"lower-case digits read as upper-case", u"ab", u"", chars({0xABu ^ s})},
      {"other characters count 0", u"G1Z", u"", chars({0x01u ^ s})},
      {"a lone digit at the end makes no character", u"123", u"", chars({0x12u ^ s})},
      {"key characters above 255 take part whole", u"00", u"\u0100", chars({0x100u ^ s})},
  };
  for (const decipher_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text_decipher(c.hex, c.key), c.plain);
  }
}

TEST(text_decipher, undoes_the_enciphering_for_every_character_below_256) {
  std::u16string plain;
  for (unsigned c = 1; c < 256; ++c) plain.push_back(static_cast<char16_t>(c));
  const std::u16string key = u"Schl\u00FCsse9";  // nine characters
  const std::u16string hex = text_encipher(plain, key);
  ASSERT_EQ(hex.size(), 2 * plain.size());
  EXPECT_EQ(text_decipher(hex, key), plain);
  // One key character off changes every ninth character, and only those.
  const std::u16string other = text_decipher(hex, u"Xchl\u00FCsse9");
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(other[i] == plain[i], i % 9 != 0) << i;
}

TEST(text_decipher, equal_pairs_in_a_row_give_different_characters) {
  const std::u16string plain = text_decipher(u"5A5A5A", u"kkk");
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_NE(plain[0], plain[1]);
  EXPECT_EQ(plain[1], plain[2]);  // from then on each pair meets its own value
}

}  // namespace
