// The sample project that ships with the launcher (sample/): its project file reads as the launcher
// reads it and is laid out exactly as the settings-file service writes it, its ids hang together,
// and every picture and file its entries name is there and usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "picture.h"
#include "project_settings.h"
#include "settings_file.h"
#include "test_files.h"
#include "text.h"
#include "utf.h"

namespace {

namespace fs = std::filesystem;

// A path of the source tree.
fs::path source_path(std::string path) {
#ifdef _WIN32
  if (!path.empty() && path[0] == '/') path = "Z:" + path;  // Wine shows the Unix root as drive Z:
#endif
  return fs::path(path);
}

fs::path sample_data() { return source_path(QOR_SAMPLE_DIR) / "Public" / "Data"; }

// Programs the build makes are not in the tree: scripts/assemble-sample.sh puts them there.
const char16_t* const assembled_targets[] = {u"Tools\\Lupe\\magnifier.exe"};

bool is_assembled(const std::u16string& target) {
  return std::any_of(std::begin(assembled_targets), std::end(assembled_targets),
                     [&](const char16_t* t) { return target == t; });
}

// A stored name is relative to its folder and written with backslashes.
fs::path stored_path(const fs::path& folder, std::u16string stored) {
  std::replace(stored.begin(), stored.end(), u'\\', u'/');
  return folder / fs::path(stored);
}

std::string narrow(const std::u16string& text) { return utf16_to_utf8(text); }

struct sample_entry {
  std::u16string id, title, description, picture, target, parameter, keywords;
};

struct sample_project {
  int opened = 0;
  std::u16string lid;
  std::vector<std::u16string> id_keys, id_values;
  std::vector<sample_entry> entries;  // in [ID] order
  std::vector<std::set<std::u16string>> group_keys;  // the keys of each entry group
};

std::set<std::u16string> keys_of_current_group() {
  std::set<std::u16string> keys;
  rt_settings_entries_rewind();
  while (rt_settings_next_entry()) keys.insert(rt_settings_entry_key());
  return keys;
}

sample_project read_sample(const fs::path& file) {
  sample_project p;
  p.opened = rt_settings_open(u16(file), 2);
  rt_settings_select_group(u"System");
  p.lid = rt_settings_read_string(u"LID", u"");
  if (rt_settings_select_group(u"ID")) {
    rt_settings_entries_rewind();
    while (rt_settings_next_entry()) {
      p.id_keys.push_back(rt_settings_entry_key());
      p.id_values.push_back(rt_settings_entry_value());
    }
  }
  for (const std::u16string& id : p.id_values) {
    sample_entry e;
    e.id = id;
    std::u16string* fields[6] = {&e.title, &e.description, &e.picture, &e.target, &e.parameter, &e.keywords};
    for (int g = 0; g < 6; ++g) {
      rt_settings_select_group(entry_groups[g]);
      *fields[g] = rt_settings_read_string(id, u"");
    }
    p.entries.push_back(e);
  }
  for (const char16_t* group : entry_groups) {
    rt_settings_select_group(group);
    p.group_keys.push_back(keys_of_current_group());
  }
  rt_settings_close();
  return p;
}

struct sample_project_file : ::testing::Test {
  fs::path data = sample_data();
  fs::path file = data / "System" / "QOR.dat";
  sample_project p;
  void SetUp() override {
    rt_settings_start();
    p = read_sample(file);
  }
  void TearDown() override { rt_settings_end(); }
};

TEST_F(sample_project_file, opens_with_a_small_menu_and_the_example_host) {
  ASSERT_NE(p.opened, 0) << file;
  EXPECT_GE(p.entries.size(), 6u);
  EXPECT_LE(p.entries.size(), 12u);

  project_settings s;
  read_project_settings(s, u16(file), u"QOR - Tolvane");
  EXPECT_NE(s.cfg_title, u"QOR - Tolvane") << "the sample names its own title";
  EXPECT_EQ(s.cfg_link_name, default_link_host);
  EXPECT_EQ(s.cfg_link_url.rfind(u"https://www.example.org/", 0), 0u) << narrow(s.cfg_link_url);
  EXPECT_EQ(s.cfg_link_tooltip, u"Sie finden die neueste Version unter " + std::u16string(default_link_host));
  EXPECT_EQ(s.win_std_value, 1) << "the sample opens centred";
  // read_project_settings moves next_id past any id in use, so this also says LID is not behind.
  EXPECT_EQ(s.next_id, s.last_id + 1);
}

TEST_F(sample_project_file, ids_are_lid_bounded_and_match_every_entry_group) {
  ASSERT_FALSE(p.id_values.empty());
  const std::int64_t lid = rt_str_to_int(p.lid);
  EXPECT_EQ(rt_str_from_int(lid), p.lid) << "LID is a plain decimal number";
  const std::set<std::u16string> ids(p.id_values.begin(), p.id_values.end());
  EXPECT_EQ(ids.size(), p.id_values.size()) << "no id stands in [ID] twice";
  for (std::size_t i = 0; i < p.id_values.size(); ++i) {
    const std::u16string& id = p.id_values[i];
    SCOPED_TRACE(narrow(id));
    EXPECT_EQ(p.id_keys[i], id) << "key and value of an [ID] line are equal";
    const std::int64_t n = rt_str_to_int(id);
    EXPECT_GT(n, 0);
    EXPECT_EQ(rt_str_from_int(n), id) << "no sign, blank or leading zero";
    EXPECT_LE(n, lid);
  }
  for (std::size_t g = 0; g < 6; ++g) {
    EXPECT_EQ(p.group_keys[g], ids) << narrow(entry_groups[g]);
  }
}

TEST_F(sample_project_file, every_entry_is_filled_in) {
  for (const sample_entry& e : p.entries) {
    SCOPED_TRACE(narrow(e.id + u" " + e.title));
    EXPECT_FALSE(e.title.empty());
    EXPECT_LE(e.title.size(), 75u) << "shown whole in the status line";
    EXPECT_FALSE(e.keywords.empty());
    EXPECT_FALSE(e.picture.empty());
    EXPECT_FALSE(e.target.empty());
    EXPECT_FALSE(e.description.empty());
    EXPECT_EQ(e.description.find_first_of(u"\r\n"), std::u16string::npos);
  }
  // The sample shows multi-line descriptions and a parameter.
  EXPECT_TRUE(std::any_of(p.entries.begin(), p.entries.end(),
                          [](const sample_entry& e) { return e.description.find(u"##") != std::u16string::npos; }));
  EXPECT_TRUE(std::any_of(p.entries.begin(), p.entries.end(), [](const sample_entry& e) { return !e.parameter.empty(); }));
}

TEST_F(sample_project_file, every_picture_and_target_is_in_the_sample_folder) {
  const fs::path pics = data / "pics";
  const fs::path progs = data / "progs&docs";
  for (const sample_entry& e : p.entries) {
    SCOPED_TRACE(narrow(e.id + u" " + e.title));
    EXPECT_TRUE(fs::is_regular_file(stored_path(pics, e.picture))) << narrow(e.picture);
    const fs::path target = stored_path(progs, e.target);
    if (is_assembled(e.target)) {
      // Its portable folder is in the sample; the program itself comes with the assembly.
      EXPECT_TRUE(fs::is_directory(target.parent_path())) << narrow(e.target);
      EXPECT_FALSE(fs::exists(target)) << "built programs are not committed: " << narrow(e.target);
    } else {
      EXPECT_TRUE(fs::is_regular_file(target)) << narrow(e.target);
    }
  }
}

TEST_F(sample_project_file, the_assembly_supplies_each_built_target) {
  std::ifstream f(source_path(QOR_SAMPLE_ASSEMBLY_SCRIPT), std::ios::binary);
  ASSERT_TRUE(f.good());
  const std::string script{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  for (const char16_t* target : assembled_targets) {
    std::string path = "Public/Data/progs&docs/" + narrow(target);
    std::replace(path.begin(), path.end(), '\\', '/');
    EXPECT_NE(script.find(path), std::string::npos) << path;
    EXPECT_TRUE(std::any_of(p.entries.begin(), p.entries.end(), [&](const sample_entry& e) { return e.target == target; }))
        << "no entry starts " << path;
  }
}

TEST_F(sample_project_file, pictures_decode_and_the_background_is_usable) {
  picture_clear_readers();
  picture_register_start_up_readers();
  auto decode = [](const fs::path& path, picture& out) {
    const std::string bytes = read_bytes(path);
    return picture_decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
  };
  for (const sample_entry& e : p.entries) {
    SCOPED_TRACE(narrow(e.picture));
    picture pic;
    ASSERT_TRUE(decode(stored_path(data / "pics", e.picture), pic));
    EXPECT_LE(std::max(pic.width, pic.height), 512) << "the help text's limit for symbols";
  }
  rt_settings_open(u16(file), 2);
  rt_settings_select_group(u"QOR_Config");
  const std::u16string background = rt_settings_read_string(u"4", u"");
  rt_settings_close();
  ASSERT_FALSE(background.empty());
  picture pic;
  ASSERT_TRUE(decode(stored_path(data / "pics", background), pic)) << narrow(background);
  // Otherwise start-up silently falls back to the built-in picture.
  EXPECT_LE(pic.source_depth, 24);
  EXPECT_GE(pic.width, 470);
  EXPECT_GT(pic.width, pic.height);
  EXPECT_LE(pic.width, 800) << "the help text's limit for backgrounds";
  picture_clear_readers();
}

// The file is exactly what the service writes: a write that changes nothing leaves every byte.
TEST_F(sample_project_file, is_laid_out_as_the_service_writes_it) {
  const std::string original = read_bytes(file);
  ASSERT_EQ(original.substr(0, 5), "\xEF\xBB\xBF\r\n");
  temp_folder dir;
  const fs::path copy = dir / "QOR.dat";
  write_bytes(copy, original);
  rt_settings_open(u16(copy), 2);
  rt_settings_select_group(u"System");
  rt_settings_write_string(u"LID", rt_settings_read_string(u"LID", u""));
  rt_settings_close();
  EXPECT_EQ(read_bytes(copy), original);
}

}  // namespace
