#include "file_dialog_text.h"

std::u16string file_dialog_filter(const std::u16string& filter) {
  const std::size_t pairs = file_dialog_filter_count(filter);
  std::u16string list;
  std::size_t at = 0;
  for (std::size_t i = 0; i < pairs * 2; ++i) {
    std::size_t bar = filter.find(u'|', at);
    if (bar == std::u16string::npos) bar = filter.size();
    list.append(filter, at, bar - at);
    list += u'\0';
    at = bar + 1;
  }
  if (!list.empty()) list += u'\0';
  return list;
}

std::size_t file_dialog_filter_count(const std::u16string& filter) {
  if (filter.empty()) return 0;
  std::size_t items = 1;
  for (char16_t c : filter) items += c == u'|' ? 1 : 0;
  return items / 2;
}

file_dialog_start file_dialog_split(const std::u16string& default_path) {
  file_dialog_start start;
  const std::size_t last = default_path.rfind(u'\\');
  std::u16string name = default_path;
  if (last != std::u16string::npos) {
    start.folder = default_path.substr(0, last);
    // "C:" alone would mean the current folder of drive C, not its root.
    if (start.folder.size() == 2 && start.folder[1] == u':') start.folder += u'\\';
    name = default_path.substr(last + 1);
  }
  if (is_valid_file_name(name)) start.name = name;
  return start;
}

bool is_valid_file_name(const std::u16string& name) {
  if (name.empty()) return false;
  for (char16_t c : name) {
    if (c < 0x20) return false;
    switch (c) {
      case u'"': case u'*': case u'/': case u'\\': case u':': case u'<': case u'>': case u'?': case u'|':
        return false;
      default:
        break;
    }
  }
  return true;
}
