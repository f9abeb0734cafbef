#include "line_walk.h"

#include <cstring>

#include "file_store.h"
#include "utf.h"

namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }
bool is_line_end(char16_t c) { return c == u'\r' || c == u'\n'; }

bool same_name(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i];
    char16_t y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
    if (x != y) return false;
  }
  return true;
}

walk_line split_line(const char16_t* p, const char16_t* end) {
  walk_line line;
  if (*p == u'[') {
    const char16_t* name_end = p + 1;
    while (name_end < end && *name_end != u']') ++name_end;
    line.kind = walk_kind::header;
    line.name.assign(p + 1, name_end);
    return line;
  }
  if (*p == u';') {
    line.kind = walk_kind::comment;
    return line;
  }
  const char16_t* eq = p;
  while (eq < end && *eq != u'=') ++eq;
  const char16_t* key_end = eq;
  while (key_end > p && is_blank(key_end[-1])) --key_end;
  const char16_t* value = eq < end ? eq + 1 : end;
  while (value < end && is_blank(*value)) ++value;
  line.kind = walk_kind::entry;
  line.name.assign(p, key_end);
  line.value.assign(value, end);
  return line;
}

std::u16string trimmed(const std::u16string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && is_blank(text[b])) ++b;
  while (e > b && is_blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// The index of the first header of that name, or lines.size().
std::size_t find_header(const line_walk_file& file, const std::u16string& group) {
  std::size_t i = 0;
  while (i < file.lines.size() && !(file.lines[i].kind == walk_kind::header && same_name(file.lines[i].name, group))) ++i;
  return i;
}

}  // namespace

void line_walk_parse(line_walk_file& file, const char* data, std::size_t size) {
  file.lines.clear();
  // Decoded whole, then split: with a BOM as UTF-8, without one as Latin-1, as the service reads.
  std::u16string text;
  if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
    utf8_append_utf16(text, data + 3, size - 3);
  } else {
    latin1_append_utf16(text, data, size);
  }
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  while (p < end) {
    while (p < end && (is_line_end(*p) || is_blank(*p))) ++p;
    if (p == end) break;
    const char16_t* line_end = p;
    while (line_end < end && !is_line_end(*line_end)) ++line_end;
    file.lines.push_back(split_line(p, line_end));
    p = line_end;
  }
}

bool line_walk_load(line_walk_file& file, const std::u16string& path) {
  file.lines.clear();
  std::string bytes;
  const store_ops& ops = store_system_ops();
  store_file f = ops.open_and_read(path, bytes);
  const bool readable = f.mode == store_mode::read_write || f.mode == store_mode::read_only;
  if (f.handle != 0) ops.release(f);
  if (readable) line_walk_parse(file, bytes.data(), bytes.size());
  return readable;
}

std::u16string line_walk_read(const line_walk_file& file, const std::u16string& group, const std::u16string& key,
                              const std::u16string& fallback) {
  for (std::size_t i = find_header(file, group) + 1; i < file.lines.size(); ++i) {
    const walk_line& line = file.lines[i];
    if (line.kind == walk_kind::header) break;
    if (line.kind == walk_kind::entry && same_name(line.name, key)) return trimmed(line.value);
  }
  return fallback;
}

std::vector<std::u16string> line_walk_keys(const line_walk_file& file, const std::u16string& group) {
  std::vector<std::u16string> keys;
  for (std::size_t i = find_header(file, group) + 1; i < file.lines.size(); ++i) {
    const walk_line& line = file.lines[i];
    if (line.kind == walk_kind::header) break;
    if (line.kind == walk_kind::entry) keys.push_back(line.name);
  }
  return keys;
}
