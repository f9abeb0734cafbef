#include "search_history.h"

#include "launcher_state.h"
#include "settings_file.h"
#include "text.h"

namespace {

constexpr char16_t history_group[] = u"System";

}  // namespace

std::u16string search_slot_key(int n) {
  const std::u16string number = rt_str_from_int(n);
  return (number.size() < 2 ? u"Search_0" : u"Search_") + number;
}

std::vector<std::u16string> search_history_read(const std::u16string& project_file) {
  std::vector<std::u16string> items;
  rt_settings_open(project_file);
  rt_settings_select_group(history_group);
  for (int n = 0; n <= flags.search_slots_max; ++n) {
    std::u16string term = rt_settings_read_string(search_slot_key(n), u"");
    if (!term.empty()) items.push_back(std::move(term));
  }
  rt_settings_close();
  return items;
}

void search_history_write(const std::u16string& project_file, const std::vector<std::u16string>& items) {
  rt_settings_open(project_file);
  rt_settings_select_group(history_group);
  for (std::size_t row = 0; row < items.size(); ++row)
    if (!items[row].empty()) rt_settings_write_string(search_slot_key(static_cast<int>(row)), items[row]);
  rt_settings_close();
}

void search_history_clear_file(const std::u16string& project_file) {
  rt_settings_open(project_file);
  rt_settings_select_group(history_group);
  for (int n = 0; n <= flags.search_slots_max; ++n) {
    const std::u16string key = search_slot_key(n);
    if (!rt_settings_read_string(key, u"").empty()) rt_settings_write_string(key, u"");
  }
  rt_settings_close();
}
