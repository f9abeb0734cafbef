// Splitting a byte stream into text lines, whatever the buffer boundaries, and decoding each line.
#include <gtest/gtest.h>

#include <vector>

#include "text_line.h"

namespace {

// Reads all lines of bytes the way a file reader does, handing them over in pieces of `piece` bytes.
// After the last line the reader drops a pending LF as the end-of-file test does.
std::vector<std::u16string> lines_of(const std::string& bytes, std::size_t piece) {
  std::vector<std::u16string> lines;
  text_line_state state;
  std::size_t at = 0;
  while (at < bytes.size()) {
    bool ended = false;
    while (!ended && at < bytes.size()) {
      const std::size_t size = std::min(piece, bytes.size() - at);
      at += text_line_take(state, bytes.data() + at, size, ended);
    }
    lines.push_back(text_line_finish(state));
    if (at < bytes.size()) at += text_line_skip_lf(state, bytes.data() + at, std::min(piece, bytes.size() - at));
  }
  return lines;
}

using lines = std::vector<std::u16string>;

TEST(text_line, line_ends_in_every_buffer_size) {
  struct line_case {
    std::string bytes;
    lines want;
  };
  const line_case cases[] = {
      {"a\r\nb\r\n", {u"a", u"b"}},
      {"a\nb", {u"a", u"b"}},
      {"a\rb\r", {u"a", u"b"}},                 // lone CR ends a line, the next byte stays
      {"a\r\rb", {u"a", u"", u"b"}},            // CR CR is two line ends
      {"a\n\r\nb", {u"a", u"", u"b"}},          // LF then CR LF: an empty line between
      {"a\r\n\nb", {u"a", u"", u"b"}},          // CR LF then LF
      {std::string("a\0b\0", 4), {u"a", u"b"}},  // zero byte ends a line
      {std::string("a\r\0b", 4), {u"a", u"", u"b"}},
      {"\r\n", {u""}},
      {"\n\n", {u"", u""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4096}}) {
      EXPECT_EQ(lines_of(c.bytes, piece), c.want) << "bytes " << testing::PrintToString(c.bytes) << ", piece " << piece;
    }
  }
}

TEST(text_line, cr_at_buffer_end_waits_for_the_next_byte) {
  text_line_state state;
  bool ended = false;
  EXPECT_EQ(text_line_take(state, "ab\r", 3, ended), 3u);
  EXPECT_TRUE(ended);
  EXPECT_EQ(text_line_finish(state), u"ab");
  // The LF of the split CR LF is used up without making a line of its own.
  EXPECT_EQ(text_line_take(state, "\ncd\n", 4, ended), 4u);
  EXPECT_TRUE(ended);
  EXPECT_EQ(text_line_finish(state), u"cd");

  // Not a LF: the byte after the split CR belongs to the next line.
  EXPECT_EQ(text_line_take(state, "x\r", 2, ended), 2u);
  EXPECT_EQ(text_line_finish(state), u"x");
  EXPECT_EQ(text_line_skip_lf(state, "y", 1), 0u);
  EXPECT_EQ(text_line_take(state, "y", 1, ended), 1u);
  EXPECT_FALSE(ended);
  EXPECT_EQ(text_line_finish(state), u"y");
}

TEST(text_line, long_lines_have_no_limit) {
  const std::string long_line(100000, 'x');
  const lines got = lines_of(long_line + "\r\nend", 4096);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].size(), 100000u);
  EXPECT_EQ(got[1], u"end");
}

TEST(text_line, utf8_split_across_buffers_decodes_whole) {
  EXPECT_EQ(lines_of("\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E\r\n", 1), lines{u"ä€𝄞"});
}

TEST(text_line, bad_bytes_read_as_question_marks) {
  struct decode_case {
    std::string bytes;
    std::u16string want;
  };
  const decode_case cases[] = {
      {"\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E", u"ä€𝄞"},
      {"\xEF\xBF\xBD", u"\uFFFD"},     // a real U+FFFD stays what it is
      {"a\x80z", u"a?z"},              // stray continuation byte
      {"\xBF\xBF", u"??"},
      {"a\xC3z", u"a?z"},              // cut sequence: the byte that cut it is kept
      {"\xE2\x82z", u"?z"},            // one "?" for the broken sequence, however long it got
      {"\xF0\x9D\x84z", u"?z"},
      {"\xE2\x82", u"?"},              // cut by the end of the line
      {"\xC0\xAF", u"??"},             // overlong lead bytes cannot start a sequence
      {"\xE0\x80\x80", u"???"},        // overlong three-byte form
      {"\xED\xA0\x80", u"???"},        // encoded surrogate
      {"\xF4\x90\x80\x80", u"????"},   // beyond U+10FFFF
      {"\xF5\xFF", u"??"},
      {"\xED\x9F\xBF", u"\uD7FF"},     // the last character before the surrogates
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\xC2\x80", u"\u0080"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_line_decode(c.bytes), c.want) << testing::PrintToString(c.bytes);
}

}  // namespace
