// The model the settings-file service keeps between operations answers exactly as a fresh decode
// of the same bytes: for every key of every group of a generated project, after an open that took
// the kept model, after a write, and after a change made outside.
#include <gtest/gtest.h>

#include <functional>

#include "project_generator.h"
#include "settings_file.h"
#include "test_files.h"
#include "utf.h"

namespace {

// Every value of the project as read through the service from the file now, group by group.
std::vector<std::u16string> read_every_key(const std::u16string& file, const project_data& shape) {
  std::vector<std::u16string> values;
  rt_settings_open(file, 2);
  for (const project_group& g : shape.groups) {
    rt_settings_select_group(g.name);
    for (const std::u16string& key : g.keys) values.push_back(rt_settings_read_string(key, u"(none)"));
  }
  rt_settings_close();
  return values;
}

std::vector<std::u16string> expected_values(const project_data& project) {
  std::vector<std::u16string> values;
  for (const project_group& g : project.groups)
    for (const std::u16string& v : g.values) values.push_back(v);
  return values;
}

TEST(settings_kept, a_kept_model_answers_as_a_fresh_decode) {
  temp_folder dir;
  const std::filesystem::path path = dir / "QOR.dat";
  const std::u16string file = u16(path);
  project_data project = project_generate(400, 3);
  write_bytes(path, project_bytes(project));
  rt_settings_start();
  EXPECT_EQ(read_every_key(file, project), expected_values(project)) << "the first open decodes the file";
  EXPECT_EQ(read_every_key(file, project), expected_values(project)) << "the same bytes: the kept model";

  // A write through the service: the next open finds what it wrote.
  project_group* found = nullptr;
  for (project_group& g : project.groups)
    if (g.name == u"Progs_Docs_LogName") found = &g;
  ASSERT_TRUE(found != nullptr && found->keys.size() > 7);
  project_group& titles = *found;
  rt_settings_open(file, 2);
  rt_settings_select_group(titles.name);
  rt_settings_write_string(titles.keys[7], u"Geändert");
  ASSERT_EQ(rt_settings_close(), 1);
  titles.values[7] = u"Geändert";
  EXPECT_EQ(read_every_key(file, project), expected_values(project));

  // Changed outside: another generated project of the same shape, written over it.
  const project_data other = project_generate(400, 4);
  write_bytes(path, project_bytes(other));
  EXPECT_EQ(read_every_key(file, other), expected_values(other));
  rt_settings_end();
}

// The first position at or after from that holds a letter a to y (never part of a UTF-8 sequence).
std::size_t letter_at_or_after(const std::string& bytes, std::size_t from) {
  while (from < bytes.size() && !(bytes[from] >= 'a' && bytes[from] <= 'y')) ++from;
  return from;
}

// Once the model has been kept over several opens, an open still sees any change made outside,
// wherever in the file it is: at the start, past the first megabyte (the file is read and
// compared in pieces), in the last line, a line more in the last group, or only the same bytes written again.
TEST(settings_kept, every_change_made_outside_is_seen_after_kept_opens) {
  temp_folder dir;
  const std::filesystem::path path = dir / "QOR.dat";
  const std::u16string file = u16(path);
  const project_data project = project_generate(5000, 5);
  const std::string base = project_bytes(project);
  ASSERT_GT(base.size(), std::size_t{2} << 20);
  const auto next_letter = [](std::string& bytes, std::size_t at) {
    const std::size_t p = letter_at_or_after(bytes, at);
    if (p < bytes.size()) ++bytes[p];
  };
  const struct {
    const char* name;
    std::function<void(std::string&)> change;
  } cases[] = {
      {"one byte near the start", [&](std::string& b) { next_letter(b, 64); }},
      {"one byte just past the first megabyte", [&](std::string& b) { next_letter(b, std::size_t{1} << 20); }},
      {"one byte in the last line", [&](std::string& b) { next_letter(b, b.size() - 12); }},
      // Ahead of the last group's first line, with its key: the first line of a key is the one read.
      {"a line added in the last group",
       [&](std::string& b) { b.insert(b.rfind("]\r\n") + 3, utf16_to_utf8(project.groups.back().keys[0]) + " = neu\r\n"); }},
      {"the last line removed", [](std::string& b) { b.erase(b.rfind("\r\n", b.size() - 3) + 2); }},
      {"the same bytes written again", [](std::string&) {}},
  };
  for (const auto& c : cases) {
    write_bytes(path, base);
    rt_settings_start();
    const std::vector<std::u16string> before = read_every_key(file, project);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(read_every_key(file, project), before) << c.name;
    std::string changed = base;
    c.change(changed);
    write_bytes(path, changed);
    const std::vector<std::u16string> seen = read_every_key(file, project);
    rt_settings_start();
    EXPECT_EQ(seen, read_every_key(file, project)) << c.name << ": as a fresh decode";
    if (changed != base) {
      EXPECT_NE(seen, before) << c.name;
    }
  }
  rt_settings_end();
}

}  // namespace
