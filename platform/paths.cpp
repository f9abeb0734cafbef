#include "paths.h"

namespace {
inline bool is_separator(char16_t c) { return c == u'\\' || c == u'/'; }
}  // namespace

std::u16string rt_path_dir_part(const std::u16string& path) {
  std::size_t begin = (!path.empty() && path[0] == u'"') ? 1 : 0;
  std::size_t end = begin;  // one past the last separator seen
  for (std::size_t i = begin; i < path.size() && path[i] != u'|'; ++i) {
    if (is_separator(path[i])) end = i + 1;
  }
  return end == begin ? std::u16string() : path.substr(begin, end - begin);
}

std::u16string rt_path_file_part(const std::u16string& path) {
  std::size_t begin = (!path.empty() && path[0] == u'"') ? 1 : 0;
  std::size_t name = begin;
  for (std::size_t i = begin; i < path.size(); ++i) {
    if (is_separator(path[i])) name = i + 1;
  }
  std::size_t end = path.find(u'"', name);
  if (end == std::u16string::npos) end = path.size();
  return path.substr(name, end - name);
}
