// The settings file's byte format: what is read from a file, and what a write makes of it.
#include <gtest/gtest.h>

#include "settings_file.h"
#include "test_files.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

struct settings_format : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override { rt_settings_start(); }
  void TearDown() override { rt_settings_end(); }

  // Opens the given bytes, runs the edit, closes, and returns the bytes that were written.
  template <typename Edit>
  std::string rewrite(const std::string& bytes, Edit edit) {
    write_bytes(file, bytes);
    rt_settings_open(u16(file), 2);
    edit();
    rt_settings_close();
    return read_bytes(file);
  }
  std::string touch(const std::string& bytes) {
    return rewrite(bytes, [] {
      rt_settings_select_group(u"zz_touch");
      rt_settings_write_string(u"k", u"v");
      rt_settings_remove_group(u"zz_touch");
    });
  }
};

TEST_F(settings_format, written_layout) {
  const std::string in =
      "top=1\n"
      "   ;no blank\n"
      "[System]  trailing text\r\n"
      "\r\n\r\n"
      "  LID=41  \r"
      "Key without equals\r"
      "a = b = c\n"
      "[Empty]\n"
      "[ spaced ]\n"
      "x\t=\t y \t\n"
      "[no bracket\n"
      "k=v";
  const std::string want = bom +
      "\r\n"
      "top = 1\r\n"
      "; no blank\r\n"
      "[System]\r\n"
      "LID = 41  \r\n"
      "Key without equals = \r\n"
      "a = b = c\r\n"
      "\r\n[Empty]\r\n"
      "\r\n[ spaced ]\r\n"
      "x = y \t\r\n"
      "\r\n[no bracket]\r\n"
      "k = v\r\n";
  EXPECT_EQ(touch(in), want);
  // What was written reads back to the same file.
  EXPECT_EQ(touch(want), want);
}

TEST_F(settings_format, encodings) {
  struct encoding_case { const char* name; std::string in; std::u16string value; };
  const encoding_case cases[] = {
      {"latin-1 without mark", "[S]\nk=\xE4\xF6\xFC\xDF\n", u"äöüß"},
      {"utf-8 with mark", bom + "[S]\nk=\xC3\xA4\n", u"ä"},
      {"utf-8 bytes without mark are latin-1", "[S]\nk=\xC3\xA4\n", u"Ã¤"},
      {"bad utf-8 and zero bytes", bom + std::string("[S]\nk=a\xFF" "b\0c\n", 13), u"a\uFFFDb\uFFFDc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, c.in);
    ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
    ASSERT_EQ(rt_settings_select_group(u"S"), 1);
    EXPECT_EQ(rt_settings_read_string(u"k", u"-"), c.value);
    rt_settings_write_string(u"k", rt_settings_read_string(u"k", u""));
    rt_settings_close();
    // Every write is UTF-8 with the mark, and the text survives it.
    const std::string out = read_bytes(file);
    EXPECT_EQ(out.substr(0, 3), bom);
    ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u"-"), c.value);
    rt_settings_close();
  }
}

TEST_F(settings_format, short_and_empty_files) {
  // Two bytes of a mark are no mark: they are Latin-1 text.
  write_bytes(file, "\xEF\xBB");
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  EXPECT_EQ(rt_settings_read_string(u"\u00EF\u00BB", u"-"), u"");
  rt_settings_close();

  EXPECT_EQ(rewrite("", [] { rt_settings_write_string(u"a", u"1"); }), bom + "\r\na = 1\r\n");
  EXPECT_EQ(rewrite(bom, [] { rt_settings_select_group(u"S"); rt_settings_write_string(u"a", u"1"); }),
            bom + "\r\n[S]\r\na = 1\r\n");
  // Nothing left: the mark and one line end.
  EXPECT_EQ(rewrite("[S]\na=1\n", [] { rt_settings_remove_group(u"s"); }), bom + "\r\n");
}

TEST_F(settings_format, unchanged_file_is_not_written) {
  const std::string in = "[S]\nk=v\n";
  write_bytes(file, in);
  rt_settings_open(u16(file), 2);
  rt_settings_select_group(u"S");
  rt_settings_read_string(u"k", u"");
  rt_settings_remove_key(u"missing");
  rt_settings_remove_group(u"missing");
  rt_settings_select_group(u"missing");
  rt_settings_remove_key(u"k");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), in);
}

TEST_F(settings_format, line_breaks_never_split_a_line) {
  const std::string out = rewrite("[S]\n", [] {
    rt_settings_select_group(u"S");
    rt_settings_write_string(u"d", u"one\r\ntwo\nthree\rfour");
    rt_settings_write_string(u"key\nx", u"v");
  });
  EXPECT_EQ(out, bom + "\r\n[S]\r\nd = one##two##three##four\r\nkey##x = v\r\n");
}

TEST_F(settings_format, values_keep_trailing_blanks_on_disk) {
  const std::string out = rewrite("", [] {
    rt_settings_select_group(u"S");
    rt_settings_write_string(u"k", u"  v  ");
  });
  EXPECT_EQ(out, bom + "\r\n[S]\r\nk = v  \r\n");
  rt_settings_open(u16(file), 2);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u""), u"v");
  rt_settings_close();
}

TEST_F(settings_format, keys_the_format_cannot_hold_are_refused) {
  const std::string out = rewrite("[S]\n", [] {
    rt_settings_select_group(u"S");
    rt_settings_write_string(u"a=b", u"1");
    rt_settings_write_string(u"[x", u"1");
    rt_settings_write_string(u";x", u"1");
    rt_settings_write_string(u"  padded  ", u"2");
    rt_settings_select_group(u"bad]name");
    rt_settings_write_string(u"k", u"3");
  });
  EXPECT_EQ(out, bom + "\r\n[S]\r\npadded = 2\r\n");
}

}  // namespace
