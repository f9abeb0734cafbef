#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher_state.h"
#include "search_history.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

TEST(search_slot_key, two_digits_below_ten_and_the_number_from_ten) {
  const std::pair<int, std::u16string> cases[] = {
      {0, u"Search_00"}, {9, u"Search_09"}, {10, u"Search_10"}, {19, u"Search_19"}, {20, u"Search_20"}};
  for (const auto& [n, key] : cases) EXPECT_EQ(search_slot_key(n), key) << n;
}

struct search_history_file : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override {
    launcher_state_init();
    rt_settings_start();
  }
  void TearDown() override { rt_settings_end(); }
  std::u16string slot(int n) {
    rt_settings_open(u16(file));
    rt_settings_select_group(u"System");
    std::u16string value = rt_settings_read_string(search_slot_key(n), u"<none>");
    rt_settings_close();
    return value;
  }
};

TEST_F(search_history_file, written_rows_come_back_in_row_order) {
  const std::vector<std::u16string> items{u"Word", u"WORD", u"zwei Worte", u"Zeichen äöü"};
  search_history_write(u16(file), items);
  EXPECT_EQ(slot(0), u"Word");
  EXPECT_EQ(slot(3), u"Zeichen äöü");
  EXPECT_EQ(search_history_read(u16(file)), items);
}

TEST_F(search_history_file, an_empty_row_keeps_its_slot_number_free) {
  search_history_write(u16(file), {u"eins", u"", u"drei"});
  EXPECT_EQ(slot(1), u"<none>");
  EXPECT_EQ(slot(2), u"drei");
  EXPECT_EQ((search_history_read(u16(file))), (std::vector<std::u16string>{u"eins", u"drei"}));
}

TEST_F(search_history_file, twenty_rows_use_slots_00_to_19) {
  std::vector<std::u16string> items;
  for (int i = 0; i < 20; ++i) items.push_back(u"t" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
  search_history_write(u16(file), items);
  EXPECT_EQ(slot(9), u"tj");
  EXPECT_EQ(slot(10), u"tk");
  EXPECT_EQ(slot(19), u"tt");
  EXPECT_EQ(search_history_read(u16(file)), items);
}

TEST_F(search_history_file, a_shorter_history_leaves_the_higher_slots_as_they_were) {
  search_history_write(u16(file), {u"a", u"b", u"c"});
  search_history_write(u16(file), {u"x"});
  EXPECT_EQ((search_history_read(u16(file))), (std::vector<std::u16string>{u"x", u"b", u"c"}));
}

TEST_F(search_history_file, reading_stops_at_slot_19_and_skips_empty_values) {
  write_bytes(file,
              "\xEF\xBB\xBF\r\n[System]\r\nLID = 4\r\nSearch_00 = \r\nSearch_05 = fünf\r\nSearch_19 = neunzehn\r\n"
              "Search_20 = zwanzig\r\nSearch_1 = kurz\r\n");
  EXPECT_EQ((search_history_read(u16(file))), (std::vector<std::u16string>{u"fünf", u"neunzehn"}));
}

TEST_F(search_history_file, a_missing_file_gives_nothing_and_stays_missing) {
  EXPECT_TRUE(search_history_read(u16(file)).empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(search_history_file, clearing_empties_the_values_and_keeps_the_keys_and_other_lines) {
  write_bytes(file, "\xEF\xBB\xBF\r\n[System]\r\nLID = 4\r\nSearch_00 = alt\r\nSearch_12 = zwölf\r\nSearch_20 = drüber\r\n");
  search_history_clear_file(u16(file));
  EXPECT_EQ(slot(0), u"");
  EXPECT_EQ(slot(12), u"");
  EXPECT_EQ(slot(3), u"<none>");  // never written, so not created
  EXPECT_EQ(slot(20), u"drüber");
  rt_settings_open(u16(file));
  rt_settings_select_group(u"System");
  EXPECT_EQ(rt_settings_read_string(u"LID", u""), u"4");
  rt_settings_close();
  EXPECT_TRUE(search_history_read(u16(file)).empty());
}

}  // namespace
