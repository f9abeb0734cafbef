#include <gtest/gtest.h>

#include "launcher_state.h"
#include "program_dir.h"
#include "project_settings.h"
#include "text.h"
#include "settings_file.h"
#include "test_files.h"
#include "window_geometry.h"

namespace {

struct project_settings_read : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  project_settings s;
  void SetUp() override { rt_settings_start(); }
  void TearDown() override { rt_settings_end(); }
  void read_from(const std::string& bytes) {
    write_bytes(file, bytes);
    read_project_settings(s, u16(file), u"QOR - Tolvane");
  }
};

TEST_F(project_settings_read, missing_file_gives_every_default_and_creates_nothing) {
  read_project_settings(s, u16(file), u"QOR - Tolvane");
  EXPECT_EQ(s.last_id, 0);
  EXPECT_EQ(s.next_id, 1);
  EXPECT_EQ(s.next_id_text, u"1");
  EXPECT_EQ(s.win_std_value, 1);
  EXPECT_EQ(s.cfg_title, u"QOR - Tolvane");
  EXPECT_EQ(s.cfg_link_name, default_link_host);
  EXPECT_EQ(s.cfg_link_url, default_link_url);
  EXPECT_EQ(s.cfg_link_tooltip, u"Sie finden die neueste Version unter " + std::u16string(default_link_host));
  EXPECT_EQ(s.cfg_background, u"dorvex_backup");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(project_settings_read, numbers_follow_the_number_rule) {
  struct number_case { std::string system; std::int64_t last_id, next_id, win_x, win_y, win_std; };
  const number_case cases[] = {
      {"LID=41", 41, 42, 0, 0, 1},
      {"LID= 7x", 7, 8, 0, 0, 1},
      {"LID=$1F", 31, 32, 0, 0, 1},
      {"LID=abc", 0, 1, 0, 0, 1},
      {"LID=-5", -5, 1, 0, 0, 1},  // ids are positive
      {"Win_Std=0\nWinX=-8\nWinY=20", 0, 1, -8, 20, 0},
      {"Win_Std=", 0, 1, 0, 0, 0},  // present but empty: not the default
      {"Win_Std=2", 0, 1, 0, 0, 2},
      {"LID=9223372036854775807", INT64_MAX, INT64_MAX, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    read_from("[System]\n" + c.system + "\n");
    EXPECT_EQ(s.last_id, c.last_id);
    EXPECT_EQ(s.next_id, c.next_id);
    EXPECT_EQ(s.win_x, c.win_x);
    EXPECT_EQ(s.win_y, c.win_y);
    EXPECT_EQ(s.win_std_value, c.win_std);
  }
}

TEST_F(project_settings_read, config_keys_and_nothing_written) {
  const std::string bytes =
      "\xEF\xBB\xBF[qor_config]\n0=Meine Programme\n1=\n2= https://x.test/ \n4=bg.jpg\n[System]\nLID=3\n";
  read_from(bytes);
  EXPECT_EQ(s.cfg_title, u"Meine Programme");
  EXPECT_EQ(s.cfg_link_name, u"");  // present and empty: not the default
  EXPECT_EQ(s.cfg_link_url, u"https://x.test/");
  EXPECT_EQ(s.cfg_link_tooltip, u"Sie finden die neueste Version unter " + std::u16string(default_link_host));
  EXPECT_EQ(s.cfg_background, u"bg.jpg");
  EXPECT_EQ(s.next_id, 4);
  EXPECT_EQ(read_bytes(file), bytes);
}

TEST_F(project_settings_read, next_id_never_names_an_id_in_use) {
  struct id_case { std::string file; std::int64_t last_id, next_id; };
  const id_case cases[] = {
      {"[System]\nLID=2\n[ID]\n1=1\n7=7\n", 2, 8},
      {"[System]\nLID=2\n[ID]\n1=1\n[Progs_Docs_Keywords]\n12=alt\n", 2, 13},  // a deleted entry's keywords
      {"[System]\nLID=2\n[Progs_Docs_LogName]\n5=x\n", 2, 6},
      {"[System]\nLID=50\n[ID]\n1=1\n7=7\n", 50, 51},
      {"[ID]\n3=3\n", 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    read_from(c.file);
    EXPECT_EQ(s.last_id, c.last_id);  // LID keeps its meaning
    EXPECT_EQ(s.next_id, c.next_id);
    EXPECT_EQ(s.next_id_text, rt_str_from_int(c.next_id));
  }
}

TEST(window_geometry, standard_position_is_centred_on_the_full_height) {
  struct monitor_case { int w, h, x, y; };
  const monitor_case cases[] = {{1920, 1080, 575, 180}, {1366, 768, 298, 24}, {800, 600, 15, -60}, {769, 719, 0, 0}, {767, 700, -1, -10}};
  for (const auto& c : cases) {
    window_geometry g;
    window_geometry_fix(g, c.w, c.h);
    EXPECT_EQ(g.std_x, c.x) << c.w;
    EXPECT_EQ(g.std_y, c.y) << c.h;
    EXPECT_EQ(g.main_height_full - g.editor_panel_height, 482);
    EXPECT_EQ(g.main_height_full - g.settings_panel_height, 545);
    EXPECT_EQ(g.status_width_short, 500);
  }
}

TEST(program_dir, folder_of_the_program_file) {
  struct dir_case { std::u16string path, dir; };
  const dir_case cases[] = {
      {u"C:\\QOR\\QOR.exe", u"C:\\QOR\\"},
      {u"E:\\QOR.exe", u"E:\\"},
      {u"\\\\server\\share\\QOR\\QOR.exe", u"\\\\server\\share\\QOR\\"},
      {u"QOR.exe", u"\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(program_dir_from_path(c.path), c.dir);
  // However long the path, the whole folder is kept.
  std::u16string deep = u"C:";
  for (int i = 0; i < 40; ++i) deep += u"\\folder-" + rt_str_from_int(i);
  EXPECT_EQ(program_dir_from_path(deep + u"\\QOR.exe"), deep + u"\\");
  const std::u16string own = program_dir_get();
  EXPECT_FALSE(own.empty());
  EXPECT_EQ(own.back(), u'\\');
}

TEST(launcher_state, start_values) {
  launcher_state_init();
  launcher_set_program_dir(u"D:\\Stick\\");
  EXPECT_EQ(program.product_title, u"QOR - Tolvane");
  EXPECT_EQ(program.version_text, u" Version 2.7.5.2");
  EXPECT_EQ(program.project_file, u"D:\\Stick\\Public\\Data\\System\\QOR.dat");
  EXPECT_EQ(flags.search_slots_max, 19);
  EXPECT_EQ(flags.search_from_start, 1);
  EXPECT_EQ(flags.night_mode, 0);
}

}  // namespace
