// The operations of the settings-file service: groups, keys, walking, and what reaches the disk.
#include <gtest/gtest.h>

#include <vector>

#include "settings_file.h"
#include "test_files.h"
#include "utf.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

struct settings_ops : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override { rt_settings_start(); }
  void TearDown() override { rt_settings_end(); }
  int open_with(const std::string& bytes) {
    write_bytes(file, bytes);
    return rt_settings_open(u16(file), 2);
  }
  std::vector<std::u16string> walk_values() {
    std::vector<std::u16string> values;
    rt_settings_entries_rewind();
    while (rt_settings_next_entry()) values.push_back(rt_settings_entry_value());
    return values;
  }
};

TEST_F(settings_ops, names_ignore_case_of_a_to_z_only) {
  open_with(bom + "[system]\nlid=41\n[Ärger]\nÖ=1\n");
  EXPECT_EQ(rt_settings_select_group(u"SYSTEM"), 1);
  EXPECT_EQ(rt_settings_read_string(u"LID", u""), u"41");
  rt_settings_write_string(u"LID", u"42");  // the key takes the spelling just given
  EXPECT_EQ(rt_settings_select_group(u"ärger"), 0);  // Ä is not one of A to Z
  EXPECT_EQ(rt_settings_select_group(u"Ärger"), 1);
  EXPECT_EQ(rt_settings_read_string(u"ö", u"-"), u"-");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[system]\r\nLID = 42\r\n\r\n[Ärger]\r\nÖ = 1\r\n");
}

TEST_F(settings_ops, reads_give_defaults_when_nothing_is_there) {
  EXPECT_EQ(rt_settings_read_string(u"k", u"d"), u"d");  // no file open
  EXPECT_EQ(rt_settings_open(u16(dir / "missing.dat"), 2), 0);
  EXPECT_EQ(rt_settings_select_group(u"S"), 0);
  EXPECT_EQ(rt_settings_read_string(u"k", u"d"), u"d");
  EXPECT_EQ(rt_settings_next_entry(), 0);
  EXPECT_EQ(rt_settings_entries_rewind(), 0);
  rt_settings_close();
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.dat"));  // nothing changed, nothing created

  open_with("[S]\nempty=\nk=v\n[T]\nk=w\n");
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"empty", u"d"), u"");  // present but empty: not the default
  EXPECT_EQ(rt_settings_read_string(u"k", u"d"), u"v");
  EXPECT_EQ(rt_settings_select_group(u"X"), 0);              // pending: reads give defaults
  EXPECT_EQ(rt_settings_read_string(u"k", u"d"), u"d");
  EXPECT_EQ(rt_settings_select_group(u"T"), 1);
  EXPECT_EQ(rt_settings_read_string(u"k", u"d"), u"w");
}

TEST_F(settings_ops, duplicates_only_the_first_counts) {
  open_with("[S]\nk=1\nk=2\n[S]\nk=3\nj=4\n");
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u""), u"1");
  EXPECT_EQ(rt_settings_read_string(u"j", u"-"), u"-");  // the second [S] is never found
  rt_settings_write_string(u"k", u"one");
  rt_settings_write_string(u"k", u"uno");  // same key twice in one opening: one line, last value
  rt_settings_remove_key(u"k");             // removes the first: the duplicate now answers
  EXPECT_EQ(rt_settings_read_string(u"k", u""), u"2");
  rt_settings_remove_group(u"S");           // the first group goes; the second is found now
  EXPECT_EQ(rt_settings_select_group(u"S"), 1);
  EXPECT_EQ(rt_settings_read_string(u"j", u""), u"4");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[S]\r\nk = 3\r\nj = 4\r\n");
}

TEST_F(settings_ops, lookups_stay_right_after_every_kind_of_change) {
  // Many lookups in one group use its index; removals and appends must keep answers exact.
  open_with("[S]\n;c\na=1\nb=2\nA=dup\nc=3\n");
  rt_settings_select_group(u"S");
  for (int round = 0; round < 3; ++round) EXPECT_EQ(rt_settings_read_string(u"a", u""), u"1");
  rt_settings_remove_key(u"b");
  EXPECT_EQ(rt_settings_read_string(u"c", u""), u"3");
  EXPECT_EQ(rt_settings_read_string(u"b", u"-"), u"-");
  rt_settings_remove_key(u"a");
  EXPECT_EQ(rt_settings_read_string(u"a", u""), u"dup");
  rt_settings_write_string(u"new", u"n");
  EXPECT_EQ(rt_settings_read_string(u"NEW", u""), u"n");
  rt_settings_write_string(u"b", u"again");
  EXPECT_EQ(rt_settings_read_string(u"b", u""), u"again");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[S]\r\n; c\r\nA = dup\r\nc = 3\r\nnew = n\r\nb = again\r\n");
}

TEST_F(settings_ops, new_entries_go_after_the_last_line_of_their_group) {
  open_with("top=1\n[A]\na=1\n;note\n[Empty]\n[B]\nb=1\n");
  rt_settings_select_group(u"A");
  rt_settings_write_string(u"a2", u"2");
  rt_settings_select_group(u"Empty");
  rt_settings_write_string(u"e", u"1");
  rt_settings_select_group(u"");
  rt_settings_write_string(u"top2", u"2");
  rt_settings_select_group(u"New");  // pending: the first write appends the header at the end
  rt_settings_write_string(u"n", u"1");
  rt_settings_write_string(u"m", u"2");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom +
                                  "\r\ntop = 1\r\ntop2 = 2\r\n[A]\r\na = 1\r\n; note\r\na2 = 2\r\n"
                                  "\r\n[Empty]\r\ne = 1\r\n\r\n[B]\r\nb = 1\r\n\r\n[New]\r\nn = 1\r\nm = 2\r\n");
}

TEST_F(settings_ops, top_part_of_a_file_that_begins_with_a_header) {
  open_with("[A]\na=1\n");
  rt_settings_select_group(u"");
  rt_settings_write_string(u"t", u"1");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\nt = 1\r\n[A]\r\na = 1\r\n");
}

TEST_F(settings_ops, new_entry_rewrites_id_group_at_the_end) {
  open_with("[ID]\n1=1\n2=2\n[Progs_Docs_LogName]\n1=Eins\n2=Zwei\n");
  rt_settings_remove_group(u"ID");
  EXPECT_EQ(rt_settings_select_group(u"ID"), 0);
  for (const char16_t* id : {u"2", u"1", u"3"}) rt_settings_write_string(id, id);
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[Progs_Docs_LogName]\r\n1 = Eins\r\n2 = Zwei\r\n\r\n[ID]\r\n2 = 2\r\n1 = 1\r\n3 = 3\r\n");
}

TEST_F(settings_ops, walking_skips_comments_and_stops_at_the_group_end) {
  open_with("[ID]\n;c\n5=5\n 3 = 3 \n;d\n9\n[Other]\nx=1\n");
  rt_settings_select_group(u"ID");
  EXPECT_EQ(rt_settings_entry_value(), u"");  // the cursor starts at no entry
  EXPECT_EQ(walk_values(), (std::vector<std::u16string>{u"5", u"3", u""}));
  EXPECT_EQ(rt_settings_next_entry(), 0);      // stays at the end
  rt_settings_entries_rewind();
  ASSERT_EQ(rt_settings_next_entry(), 1);
  EXPECT_EQ(rt_settings_entry_key(), u"5");
  rt_settings_remove_key(u"5");                // removing the current entry: the next one follows
  ASSERT_EQ(rt_settings_next_entry(), 1);
  EXPECT_EQ(rt_settings_entry_value(), u"3");
  rt_settings_remove_key(u"5");                // already gone: nothing happens
  ASSERT_EQ(rt_settings_next_entry(), 1);
  EXPECT_EQ(rt_settings_entry_key(), u"9");
  EXPECT_EQ(rt_settings_select_group(u"nope"), 0);
  EXPECT_EQ(rt_settings_next_entry(), 0);      // pending group: nothing to walk
}

TEST_F(settings_ops, removing_the_current_group_makes_the_top_part_current) {
  open_with("t=top\n[A]\nt=a\n[B]\nt=b\n");
  rt_settings_select_group(u"B");
  rt_settings_remove_group(u"A");  // an earlier group: B stays current
  EXPECT_EQ(rt_settings_read_string(u"t", u""), u"b");
  rt_settings_remove_group(u"b");
  EXPECT_EQ(rt_settings_read_string(u"t", u""), u"top");
}

TEST_F(settings_ops, open_closes_and_writes_the_previous_file) {
  const auto other = dir / "other.dat";
  open_with("[S]\nk=1\n");
  rt_settings_select_group(u"S");
  rt_settings_write_string(u"k", u"2");
  write_bytes(other, "[O]\n");
  EXPECT_EQ(rt_settings_open(u16(other), 2), 1);
  EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"-");  // a fresh model: top part current
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[S]\r\nk = 2\r\n");
  EXPECT_EQ(read_bytes(other), "[O]\n");
}

TEST_F(settings_ops, missing_file_is_created_at_close_and_missing_folder_drops_changes) {
  EXPECT_EQ(rt_settings_open(u16(file), 2), 0);
  rt_settings_select_group(u"System");
  rt_settings_write_string(u"Win_Std", u"1");
  rt_settings_close();
  EXPECT_EQ(read_bytes(file), bom + "\r\n[System]\r\nWin_Std = 1\r\n");

  const auto nowhere = dir / "no-folder" / "QOR.dat";
  EXPECT_EQ(rt_settings_open(u16(nowhere), 2), 0);
  rt_settings_write_string(u"k", u"v");
  rt_settings_close();
  EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
  EXPECT_EQ(dir.entry_count(), 1u);  // no temporary file left behind
}

TEST_F(settings_ops, writes_without_an_open_file_do_nothing) {
  rt_settings_write_string(u"k", u"v");
  rt_settings_remove_key(u"k");
  rt_settings_remove_group(u"S");
  EXPECT_EQ(rt_settings_select_group(u"S"), 0);
  rt_settings_close();
  EXPECT_EQ(dir.entry_count(), 0u);
}

}  // namespace

namespace {

// Between operations the service keeps what it read or wrote last; every open still reads the file,
// so a change made by another program is seen at once, whatever it changes.
TEST_F(settings_ops, every_open_sees_the_file_as_it_is_now) {
  const std::string first = bom + "\r\n[S]\r\nk = alt\r\nn = 1\r\n";
  struct change {
    const char* name;
    std::string bytes;
    std::u16string k;
  };
  const change changes[] = {
      {"one letter, the same size", bom + "\r\n[S]\r\nk = elt\r\nn = 1\r\n", u"elt"},
      {"a line fewer", bom + "\r\n[S]\r\nn = 1\r\n", u"-"},
      {"the same text without the mark: Latin-1", "[S]\r\nk = \xE4lt\r\n", u"\u00E4lt"},
      {"emptied", "", u"-"},
  };
  for (const change& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(open_with(first), 1);
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"alt");
    rt_settings_close();
    ASSERT_EQ(open_with(first), 1);  // the same bytes written again, with a new time: the same answers
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"alt");
    rt_settings_close();
    ASSERT_EQ(open_with(c.bytes), 1);
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u"-"), c.k);
    rt_settings_close();
  }
}

// What the service wrote is what the next open finds, through the kept model or from the disk; a
// write that failed leaves nothing of the change to be found.
TEST_F(settings_ops, the_next_open_finds_what_was_written_and_not_what_failed) {
  ASSERT_EQ(open_with(bom + "\r\n[S]\r\nk = 1\r\n[T]\r\nm = 2\r\n"), 1);
  rt_settings_select_group(u"S");
  rt_settings_write_string(u"k", u"neu");
  rt_settings_remove_group(u"T");
  EXPECT_EQ(rt_settings_close(), 1);
  const std::string written = read_bytes(file);
  EXPECT_EQ(written, bom + "\r\n[S]\r\nk = neu\r\n");
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  EXPECT_EQ(rt_settings_select_group(u"T"), 0);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"neu");
  rt_settings_write_string(u"x", u"y");  // a group that was written whole before, changed again
  EXPECT_EQ(rt_settings_close(), 1);
  EXPECT_EQ(read_bytes(file), bom + "\r\n[S]\r\nk = neu\r\nx = y\r\n");

  // The file is made read-only: the next save fails, and its change is not kept anywhere.
  namespace fs = std::filesystem;
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  rt_settings_select_group(u"S");
  rt_settings_write_string(u"k", u"verloren");
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(rt_settings_close(), 0);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"neu");
  rt_settings_close();
}

}  // namespace

namespace {

// A group read many times in one opening (the search reads every entry's keywords) is answered from
// a table of its own; it must give exactly what the lines give, also after each kind of change and
// when kept for the next opening.
TEST_F(settings_ops, a_group_read_many_times_answers_as_its_lines) {
  struct line {
    std::string text;  // as in the file, after the key
    std::u16string key;
    std::u16string expected;  // what reading key gives: its first entry, trimmed; "-" for none
  };
  const std::string long_value(70000, 'x');  // longer than 16 bits of length
  const line cases[] = {
      {"k=1", u"k", u"1"},
      {"K=duplicate", u"k", u"1"},                      // only the first of A to Z in any case
      {"mixed = \t blanks around \t ", u"MIXED", u"blanks around"},
      {"empty=", u"empty", u""},
      {"\xC3\x84rger=umlaut", u"\u00C4rger", u"umlaut"},  // Ä is not folded
      {"\xC3\xA4rger=small", u"\u00E4rger", u"small"},
      {";k=comment", u";k", u"-"},                      // comments are no entries
      {"long=" + long_value, u"long", std::u16string(long_value.begin(), long_value.end())},
      {"after_long=a", u"after_long", u"a"},
      {"novalue", u"novalue", u""},
  };
  std::string bytes = bom + "[Other]\nk=other\n[S]\n";
  for (const line& c : cases) bytes += c.text + "\n";
  // Enough plain entries that the group is big, and keys that collide in a small table.
  for (int i = 0; i < 300; ++i) bytes += "n" + std::to_string(i) + "=v" + std::to_string(i) + "\n";
  bytes += "[S2]\nk=later\n";
  const auto expect_all = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int round = 0; round < 3; ++round) {
      for (const line& c : cases) EXPECT_EQ(rt_settings_read_string(c.key, u"-"), c.expected) << utf16_to_utf8(c.key);
      for (int i = 0; i < 300; i += 7) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(rt_settings_read_string(utf8_to_utf16("N" + n), u"-"), utf8_to_utf16("v" + n));
      }
      EXPECT_EQ(rt_settings_read_string(u"n300", u"-"), u"-");
      EXPECT_EQ(rt_settings_read_string(u"", u"-"), u"-");
    }
  };
  ASSERT_EQ(open_with(bytes), 1);
  rt_settings_select_group(u"S");
  expect_all("first opening");
  rt_settings_close();
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);  // the same bytes: the kept model and its table
  rt_settings_select_group(u"s");
  expect_all("kept");

  rt_settings_write_string(u"K", u"changed");  // in place
  EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"changed");
  rt_settings_write_string(u"added", u" new ");  // appended
  EXPECT_EQ(rt_settings_read_string(u"ADDED", u"-"), u"new");  // no blanks around a value read
  rt_settings_remove_key(u"k");  // the first goes: the duplicate answers
  EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"duplicate");
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(rt_settings_read_string(u"k", u"-"), u"duplicate");
    ASSERT_EQ(rt_settings_read_string(u"added", u"-"), u"new");
    ASSERT_EQ(rt_settings_read_string(u"n5", u"-"), u"v5");
  }
  rt_settings_remove_key(u"n5");
  EXPECT_EQ(rt_settings_read_string(u"n5", u"-"), u"-");
  EXPECT_EQ(rt_settings_close(), 1);

  // What was written, read back from the kept model and from a fresh decode, answers alike.
  for (const char* when : {"written and kept", "decoded again"}) {
    if (std::string(when) == "decoded again") write_bytes(file, read_bytes(file) + "\r\n");
    ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
    rt_settings_select_group(u"S");
    for (int round = 0; round < 100; ++round) {
      EXPECT_EQ(rt_settings_read_string(u"k", u"-"), u"duplicate") << when;
      EXPECT_EQ(rt_settings_read_string(u"added", u"-"), u"new") << when;
      EXPECT_EQ(rt_settings_read_string(u"n5", u"-"), u"-") << when;
      EXPECT_EQ(rt_settings_read_string(u"n6", u"-"), u"v6") << when;
    }
    rt_settings_close();
  }
}

}  // namespace
