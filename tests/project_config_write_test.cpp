// Writing the five project settings: keys "0" to "4" of [QOR_Config] in this order, the rest of
// the project file as it was, and a file that cannot be written reported as such.
#include <gtest/gtest.h>

#include "project_config_write.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

struct project_config_write_case : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override { rt_settings_start(); }
  void TearDown() override { rt_settings_end(); }
};

project_settings five(std::u16string title, std::u16string name, std::u16string url, std::u16string tooltip,
                      std::u16string background) {
  project_settings s;
  s.cfg_title = std::move(title);
  s.cfg_link_name = std::move(name);
  s.cfg_link_url = std::move(url);
  s.cfg_link_tooltip = std::move(tooltip);
  s.cfg_background = std::move(background);
  return s;
}

const std::string bom = "\xEF\xBB\xBF";

TEST_F(project_config_write_case, writes_the_five_keys_in_order_and_keeps_the_rest) {
  struct row {
    const char* name;
    std::string before;
    std::string after;
  };
  const project_settings values = five(u"Titel \u00E4", u"", u"http://x.example/", u"Tipp", u"bg\\b.png");
  const row rows[] = {
      {"keys replaced in place, other keys and groups untouched",
       bom + "\r\n[System]\r\nLID = 3\r\n\r\n[QOR_Config]\r\n2 = alt\r\nx = bleibt\r\n0 = alt\r\n\r\n[ID]\r\n1 = 1\r\n",
       bom + "\r\n[System]\r\nLID = 3\r\n\r\n[QOR_Config]\r\n2 = http://x.example/\r\nx = bleibt\r\n0 = Titel \xC3\xA4"
             "\r\n1 = \r\n3 = Tipp\r\n4 = bg\\b.png\r\n\r\n[ID]\r\n1 = 1\r\n"},
      {"no group yet: it is added at the end with the keys in order",
       bom + "\r\n[System]\r\nLID = 3\r\n",
       bom + "\r\n[System]\r\nLID = 3\r\n\r\n[QOR_Config]\r\n0 = Titel \xC3\xA4\r\n1 = \r\n2 = http://x.example/\r\n"
             "3 = Tipp\r\n4 = bg\\b.png\r\n"},
      {"no file yet: it is made with the group alone", "",
       bom + "\r\n[QOR_Config]\r\n0 = Titel \xC3\xA4\r\n1 = \r\n2 = http://x.example/\r\n3 = Tipp\r\n4 = bg\\b.png\r\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove(file);
    if (!r.before.empty()) write_bytes(file, r.before);
    EXPECT_EQ(write_project_config(u16(file), values), 1);
    EXPECT_EQ(read_bytes(file), r.after);
  }
}

// What the next start reads: an emptied field stays empty instead of falling back to a default.
TEST_F(project_config_write_case, written_values_read_back_as_typed) {
  ASSERT_EQ(write_project_config(u16(file), five(u"", u"Name", u"", u"", u"Standard-Hntergrund (x)")), 1);
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  ASSERT_EQ(rt_settings_select_group(u"qor_config"), 1);
  EXPECT_EQ(rt_settings_read_string(u"0", u"default"), u"");
  EXPECT_EQ(rt_settings_read_string(u"1", u"default"), u"Name");
  EXPECT_EQ(rt_settings_read_string(u"4", u"default"), u"Standard-Hntergrund (x)");
  rt_settings_close();
}

TEST_F(project_config_write_case, a_file_that_cannot_be_written_gives_0_and_nothing_is_made) {
  const std::filesystem::path nowhere = dir / "missing" / "QOR.dat";
  EXPECT_EQ(write_project_config(u16(nowhere), five(u"a", u"b", u"c", u"d", u"e")), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_EQ(dir.entry_count(), 0u);
}

}  // namespace
