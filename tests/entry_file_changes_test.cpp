// The project file after a new entry and after a deletion, and both when the file cannot be kept.
#include <gtest/gtest.h>

#include "entry_file_changes.h"
#include "entry_store.h"
#include "file_store.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

struct entry_file_changes : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override { rt_settings_start(); }
  void TearDown() override {
    rt_settings_use_store(nullptr);
    rt_settings_end();
  }
};

// Back ends that keep the file from changing: one that cannot open it at all (another program holds
// it exclusively), one that reads it but cannot write.
store_file held_open(const std::u16string&, std::string& bytes) {
  bytes.clear();
  return store_file{store_mode::unopenable, 0};
}
std::intptr_t no_temp(const std::u16string&, std::u16string&) { return 0; }

store_ops with_open(store_file (*open)(const std::u16string&, std::string&)) {
  store_ops ops = store_system_ops();
  ops.open_and_read = open;
  return ops;
}
store_ops without_writing() {
  store_ops ops = store_system_ops();
  ops.temp_create = no_temp;
  return ops;
}

const std::string two_entries =
    "\xEF\xBB\xBF\r\n"
    "[System]\r\nLID = 7\r\n\r\n"
    "[ID]\r\n3 = 3\r\n7 = 7\r\n\r\n"
    "[Progs_Docs_LogName]\r\n3 = Drei\r\n7 = Sieben\r\n\r\n"
    "[Progs_Docs_Discription]\r\n3 = a##b\r\n7 = \r\n\r\n"
    "[Progs_Docs_Graphic]\r\n3 = d.png\r\n7 = \r\n\r\n"
    "[Progs_Docs_PhyName]\r\n3 = d.exe\r\n7 = \r\n\r\n"
    "[Progs_Docs_Parameter]\r\n3 = -x\r\n7 = \r\n\r\n"
    "[Progs_Docs_Keywords]\r\n3 = drei\r\n7 = sieben\r\n";

TEST_F(entry_file_changes, a_new_entry_moves_the_ids_to_the_end_and_raises_the_last_id) {
  write_bytes(file, two_entries);
  // The new id 8 above the selected entry 7.
  ASSERT_EQ(rewrite_entry_ids(u16(file), {u"3", u"8", u"7"}), 1);
  const new_entry_written w = write_new_entry(u16(file), u"8");
  EXPECT_EQ(w.written, 1);
  EXPECT_EQ(w.last_id, 8);
  EXPECT_EQ(read_bytes(file),
            "\xEF\xBB\xBF\r\n"
            "[System]\r\nLID = 8\r\n\r\n"
            "[Progs_Docs_LogName]\r\n3 = Drei\r\n7 = Sieben\r\n8 = \r\n\r\n"
            "[Progs_Docs_Discription]\r\n3 = a##b\r\n7 = \r\n8 = \r\n\r\n"
            "[Progs_Docs_Graphic]\r\n3 = d.png\r\n7 = \r\n8 = \r\n\r\n"
            "[Progs_Docs_PhyName]\r\n3 = d.exe\r\n7 = \r\n8 = \r\n\r\n"
            "[Progs_Docs_Parameter]\r\n3 = -x\r\n7 = \r\n8 = \r\n\r\n"
            "[Progs_Docs_Keywords]\r\n3 = drei\r\n7 = sieben\r\n\r\n"
            "[ID]\r\n3 = 3\r\n8 = 8\r\n7 = 7\r\n");
  const entry_rows rows = read_entry_rows(u16(file));
  EXPECT_EQ(rows.ids, (std::vector<std::u16string>{u"3", u"8", u"7"}));
  EXPECT_EQ(rows.titles, (std::vector<std::u16string>{u"Drei", u"", u"Sieben"}));
}

TEST_F(entry_file_changes, the_id_lines_are_written_with_key_and_value_equal) {
  struct ids_case {
    const char* name;
    std::string before;
    std::vector<std::u16string> ids;
    std::string after;
  };
  const ids_case cases[] = {
      {"keys that differ from their values", "[ID]\n1 = 3\n2 = 1\n[X]\na = b\n", {u"3", u"1", u"1"},
       "\xEF\xBB\xBF\r\n[X]\r\na = b\r\n\r\n[ID]\r\n3 = 3\r\n1 = 1\r\n"},
      {"no [ID] before", "[System]\nLID = 0\n", {u"1"}, "\xEF\xBB\xBF\r\n[System]\r\nLID = 0\r\n\r\n[ID]\r\n1 = 1\r\n"},
      {"an empty file", "", {u"1"}, "\xEF\xBB\xBF\r\n[ID]\r\n1 = 1\r\n"},
  };
  for (const ids_case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, c.before);
    EXPECT_EQ(rewrite_entry_ids(u16(file), c.ids), 1);
    EXPECT_EQ(read_bytes(file), c.after);
  }
}

TEST_F(entry_file_changes, the_first_new_entry_creates_a_missing_file) {
  ASSERT_EQ(rewrite_entry_ids(u16(file), {u"1"}), 1);
  const new_entry_written w = write_new_entry(u16(file), u"1");
  EXPECT_EQ(w.written, 1);
  EXPECT_EQ(w.last_id, 1);
  const entry_rows rows = read_entry_rows(u16(file));
  EXPECT_EQ(rows.ids, std::vector<std::u16string>{u"1"});
  EXPECT_EQ(read_bytes(file).find("Progs_Docs_Keywords"), std::string::npos);
}

TEST_F(entry_file_changes, a_deletion_keeps_the_keywords_line) {
  write_bytes(file, two_entries);
  EXPECT_EQ(remove_entry(u16(file), u"3"), 1);
  EXPECT_EQ(read_bytes(file),
            "\xEF\xBB\xBF\r\n"
            "[System]\r\nLID = 7\r\n\r\n"
            "[ID]\r\n7 = 7\r\n\r\n"
            "[Progs_Docs_LogName]\r\n7 = Sieben\r\n\r\n"
            "[Progs_Docs_Discription]\r\n7 = \r\n\r\n"
            "[Progs_Docs_Graphic]\r\n7 = \r\n\r\n"
            "[Progs_Docs_PhyName]\r\n7 = \r\n\r\n"
            "[Progs_Docs_Parameter]\r\n7 = \r\n\r\n"
            "[Progs_Docs_Keywords]\r\n3 = drei\r\n7 = sieben\r\n");
  // An id the file does not hold: nothing to remove, nothing written, and that is no failure.
  const std::string after = read_bytes(file);
  EXPECT_EQ(remove_entry(u16(file), u"99"), 1);
  EXPECT_EQ(read_bytes(file), after);
}

TEST_F(entry_file_changes, a_file_that_cannot_be_kept_is_left_as_it_was) {
  struct fault_case {
    const char* name;
    store_ops ops;
  };
  const fault_case cases[] = {
      {"held by another program", with_open(held_open)},
      {"cannot be written", without_writing()},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, two_entries);
    rt_settings_use_store(&c.ops);
    EXPECT_EQ(rewrite_entry_ids(u16(file), {u"3", u"7", u"8"}), 0);
    EXPECT_EQ(write_new_entry(u16(file), u"8").written, 0);
    EXPECT_EQ(remove_entry(u16(file), u"3"), 0);
    rt_settings_use_store(nullptr);
    EXPECT_EQ(read_bytes(file), two_entries);
  }
}

}  // namespace
