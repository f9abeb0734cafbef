#include "settings_model.h"

#include <cstring>

#include "text.h"
#include "utf.h"

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }

struct decoder {
  bool utf8;
  std::u16string operator()(const char* begin, const char* end) const {
    std::u16string out;
    if (utf8) utf8_append_utf16(out, begin, static_cast<std::size_t>(end - begin));
    else latin1_append_utf16(out, begin, static_cast<std::size_t>(end - begin));
    return out;
  }
};

void parse_line(settings_model& model, const decoder& decode, const char* p, const char* end) {
  if (*p == '[') {
    const char* name_end = static_cast<const char*>(std::memchr(p + 1, ']', static_cast<std::size_t>(end - p - 1)));
    settings_append_group(model, decode(p + 1, name_end ? name_end : end));
    return;
  }
  settings_group& group = model.groups.back();
  if (*p == ';') {
    ++p;
    if (p < end && *p == ' ') ++p;
    group.lines.push_back({{}, decode(p, end), true});
    return;
  }
  const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<std::size_t>(end - p)));
  const char* key_end = eq ? eq : end;
  while (key_end > p && is_blank(key_end[-1])) --key_end;
  const char* value = end;
  if (eq) {
    value = eq + 1;
    while (value < end && is_blank(*value)) ++value;
  }
  // Appended directly: the index of a group is built only when it is searched.
  group.lines.push_back({decode(p, key_end), decode(value, end), false});
}

const char bom[] = "\xEF\xBB\xBF";

void append_line_end(std::string& out) { out.append("\r\n", 2); }

}  // namespace

std::u16string settings_fold(const std::u16string& name) {
  std::u16string folded(name);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return folded;
}

void settings_clear(settings_model& model) {
  model.groups.clear();
  model.group_index.clear();
  model.groups.emplace_back();  // the top part
}

void settings_parse(settings_model& model, const char* data, std::size_t size) {
  settings_clear(model);
  const char* p = data;
  const char* const end = data + size;
  const bool utf8 = size >= 3 && std::memcmp(data, bom, 3) == 0;
  if (utf8) p += 3;
  const decoder decode{utf8};
  while (p < end) {
    while (p < end && (is_line_end(*p) || is_blank(*p))) ++p;
    if (p == end) break;
    const char* line_end = p;
    while (line_end < end && !is_line_end(*line_end)) ++line_end;
    parse_line(model, decode, p, line_end);
    p = line_end;
  }
}

std::string settings_serialize(const settings_model& model) {
  std::size_t estimate = 8;
  for (const settings_group& g : model.groups) {
    estimate += g.name.size() * 3 + 8;
    for (const settings_line& l : g.lines) estimate += (l.key.size() + l.value.size()) * 3 + 5;
  }
  std::string out;
  out.reserve(estimate);
  out.append(bom, 3);
  append_line_end(out);
  bool first_header = true;
  for (const settings_group& g : model.groups) {
    if (g.header) {
      if (!first_header) append_line_end(out);
      first_header = false;
      out.push_back('[');
      utf16_append_utf8(out, g.name);
      out.push_back(']');
      append_line_end(out);
    }
    for (const settings_line& l : g.lines) {
      if (l.comment) {
        out.append("; ", 2);
      } else {
        utf16_append_utf8(out, l.key);
        out.append(" = ", 3);
      }
      utf16_append_utf8(out, l.value);
      append_line_end(out);
    }
  }
  return out;
}

std::size_t settings_find_group(const settings_model& model, const std::u16string& name) {
  const auto it = model.group_index.find(settings_fold(name));
  return it == model.group_index.end() ? settings_none : it->second;
}

namespace {

void build_key_index(settings_group& group) {
  group.key_index.clear();
  group.key_index.reserve(group.lines.size());
  for (std::size_t i = 0; i < group.lines.size(); ++i) {
    const settings_line& l = group.lines[i];
    if (!l.comment) group.key_index.emplace(settings_fold(l.key), static_cast<std::uint32_t>(i));
  }
  group.indexed = true;
}

bool same_name(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_fold(a[i]) != ascii_fold(b[i])) return false;
  }
  return true;
}

}  // namespace

std::size_t settings_find_entry(settings_group& group, const std::u16string& key) {
  // One search of a group walks it; a second one pays for an index that serves every later one.
  if (!group.indexed && group.searches++ > 0) build_key_index(group);
  if (group.indexed) {
    const auto it = group.key_index.find(settings_fold(key));
    return it == group.key_index.end() ? settings_none : it->second;
  }
  for (std::size_t i = 0; i < group.lines.size(); ++i) {
    const settings_line& l = group.lines[i];
    if (!l.comment && same_name(l.key, key)) return i;
  }
  return settings_none;
}

std::size_t settings_append_group(settings_model& model, const std::u16string& name) {
  settings_group group;
  group.name = name;
  group.header = true;
  model.groups.push_back(std::move(group));
  const std::size_t index = model.groups.size() - 1;
  model.group_index.emplace(settings_fold(name), index);  // keeps an earlier group of the name
  return index;
}

void settings_remove_group_at(settings_model& model, std::size_t index) {
  model.groups.erase(model.groups.begin() + static_cast<std::ptrdiff_t>(index));
  model.group_index.clear();
  for (std::size_t i = 1; i < model.groups.size(); ++i) model.group_index.emplace(settings_fold(model.groups[i].name), i);
}

void settings_append_entry(settings_group& group, const std::u16string& key, const std::u16string& value) {
  group.lines.push_back({key, value, false});
  if (group.indexed) group.key_index.emplace(settings_fold(key), static_cast<std::uint32_t>(group.lines.size() - 1));
}

void settings_remove_entry_at(settings_group& group, std::size_t index) {
  group.lines.erase(group.lines.begin() + static_cast<std::ptrdiff_t>(index));
  // A later duplicate of the key, and every entry after it, has moved: index again when next searched.
  group.indexed = false;
  group.key_index.clear();
}
