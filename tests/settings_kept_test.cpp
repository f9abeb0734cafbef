// The model the settings-file service keeps between operations answers exactly as a fresh decode
// of the same bytes: for every key of every group of a generated project, after an open that took
// the kept model, after a write, and after a change made outside.
#include <gtest/gtest.h>

#include "project_generator.h"
#include "settings_file.h"
#include "test_files.h"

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

}  // namespace
