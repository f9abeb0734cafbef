#include <gtest/gtest.h>

#include "utf.h"

namespace {

TEST(utf, decoding_keeps_going_after_bad_bytes) {
  struct decode_case { std::string bytes; std::u16string want; };
  const decode_case cases[] = {
      {"abc", u"abc"},
      {"\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E", u"ä€𝄞"},
      {std::string("a\0b", 3), u"a\uFFFDb"},           // zero byte
      {"a\x80z", u"a\uFFFDz"},                          // stray continuation byte
      {"a\xC3z", u"a\uFFFDz"},                          // cut sequence, next byte kept
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                    // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},          // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xFF", u"\uFFFD"},
      {"\xE2\x82", u"\uFFFD\uFFFD"},                    // truncated at the end
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_to_utf16(c.bytes), c.want);
}

TEST(utf, encoding_round_trips_and_mends_lone_surrogates) {
  const std::u16string text = u"Äpfel → 𝄞 ok";
  EXPECT_EQ(utf8_to_utf16(utf16_to_utf8(text)), text);
  EXPECT_EQ(utf16_to_utf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(utf16_to_utf8(std::u16string{char16_t(0xDC00), u'a'}), "\xEF\xBF\xBD" "a");
}

TEST(utf, latin1) {
  std::u16string out;
  latin1_append_utf16(out, "\xE4\xF6\xFC\xDF\x00x", 6);
  EXPECT_EQ(out, u"äöüß\uFFFDx");
}

}  // namespace
