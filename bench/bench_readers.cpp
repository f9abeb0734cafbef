#include "bench_readers.h"

#include <chrono>

#include "line_walk.h"
#include "profile_api.h"
#include "settings_file.h"

const char16_t* const show_groups[5] = {u"Progs_Docs_Discription", u"Progs_Docs_Graphic", u"Progs_Docs_PhyName",
                                        u"Progs_Docs_Keywords", u"Progs_Docs_Parameter"};

namespace {

const std::u16string keywords_group = u"Progs_Docs_Keywords";
const std::u16string id_group = u"ID";

// Takes the time since the last step into *slot; does nothing without a split to fill.
struct step_clock {
  pass_split* split;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  void step(double pass_split::*slot) {
    if (!split) return;
    const auto now = std::chrono::steady_clock::now();
    split->*slot = std::chrono::duration<double>(now - last).count();
    last = now;
  }
};

}  // namespace

void ours_open_close(const std::u16string& path) {
  rt_settings_open(path);
  rt_settings_close();
}

std::vector<std::u16string> ours_show(const std::u16string& path, const std::u16string& id) {
  std::vector<std::u16string> values;
  rt_settings_open(path);
  for (const char16_t* group : show_groups) {
    rt_settings_select_group(group);
    values.push_back(rt_settings_read_string(id, u""));
  }
  rt_settings_close();
  return values;
}

std::vector<std::u16string> ours_search(const std::u16string& path, pass_split* split) {
  step_clock clock{split};
  std::vector<std::u16string> ids;
  rt_settings_open(path);
  clock.step(&pass_split::open_s);
  rt_settings_select_group(id_group);
  rt_settings_entries_rewind();
  while (rt_settings_next_entry()) ids.push_back(rt_settings_entry_key());
  clock.step(&pass_split::ids_s);
  std::vector<std::u16string> values;
  values.reserve(ids.size());
  rt_settings_select_group(keywords_group);
  for (const std::u16string& id : ids) values.push_back(rt_settings_read_string(id, u""));
  clock.step(&pass_split::lookups_s);
  rt_settings_close();
  clock.step(&pass_split::close_s);
  return values;
}

void ours_save(const std::u16string& path, const std::u16string& key, const std::u16string& value) {
  rt_settings_open(path);
  rt_settings_select_group(u"System");
  rt_settings_write_string(key, value);
  rt_settings_close();
}

void walk_open_close(const std::u16string& path) {
  line_walk_file file;
  line_walk_load(file, path);
}

std::vector<std::u16string> walk_show(const std::u16string& path, const std::u16string& id) {
  line_walk_file file;
  line_walk_load(file, path);
  std::vector<std::u16string> values;
  for (const char16_t* group : show_groups) values.push_back(line_walk_read(file, group, id, u""));
  return values;
}

std::vector<std::u16string> walk_search(const std::u16string& path, pass_split* split) {
  step_clock clock{split};
  std::vector<std::u16string> values;
  {
    line_walk_file file;
    line_walk_load(file, path);
    clock.step(&pass_split::open_s);
    const std::vector<std::u16string> ids = line_walk_keys(file, id_group);
    clock.step(&pass_split::ids_s);
    values.reserve(ids.size());
    for (const std::u16string& id : ids) values.push_back(line_walk_read(file, keywords_group, id, u""));
    clock.step(&pass_split::lookups_s);
  }
  clock.step(&pass_split::close_s);
  return values;
}

std::vector<std::u16string> profile_show(const std::u16string& path, const std::u16string& id) {
  std::vector<std::u16string> values;
  for (const char16_t* group : show_groups) values.push_back(profile_read(path, group, id, u""));
  return values;
}

std::vector<std::u16string> profile_search(const std::u16string& path, std::size_t limit) {
  const std::vector<std::u16string> ids = profile_keys(path, id_group);
  std::vector<std::u16string> values;
  for (std::size_t i = 0; i < ids.size() && i < limit; ++i) values.push_back(profile_read(path, keywords_group, ids[i], u""));
  return values;
}
