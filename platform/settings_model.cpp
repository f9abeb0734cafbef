#include "settings_model.h"

#include <cstring>

#include "text.h"
#include "utf.h"

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }

const char bom[] = "\xEF\xBB\xBF";

const char* find_byte(const char* p, const char* end, char c) {
  while (p < end && *p != c) ++p;
  return p;
}

// True for each byte of w that is zero, as the high bit of that byte.
inline std::uint64_t zero_bytes(std::uint64_t w) {
  return (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
}

// A line ends at CR or LF. Opening scans every byte of the file for them, so look at eight bytes
// at a time (the C library's memchr is byte by byte on some systems).
const char* line_end_of(const char* p, const char* end) {
  constexpr std::uint64_t cr = 0x0D0D0D0D0D0D0D0Dull;
  constexpr std::uint64_t lf = 0x0A0A0A0A0A0A0A0Aull;
  while (end - p >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t hits = zero_bytes(w ^ cr) | zero_bytes(w ^ lf);
    if (hits != 0) {
      // The lowest flagged byte is exact; higher ones may be false, so scan from there.
      for (int i = 0; i < 8; ++i) {
        if (is_line_end(p[i])) return p + i;
      }
    }
    p += 8;
  }
  while (p < end && !is_line_end(*p)) ++p;
  return p;
}

// Calls line(begin, end) for each line of [p, end) that is not empty or blank, with the leading
// blanks skipped.
template <typename Line>
void for_each_line(const char* p, const char* end, Line line) {
  while (p < end) {
    while (p < end && (is_line_end(*p) || is_blank(*p))) ++p;
    if (p == end) break;
    const char* e = line_end_of(p, end);
    line(p, e);
    p = e;
  }
}

struct decoder {
  bool utf8;
  std::u16string operator()(const char* begin, const char* end) const {
    const auto size = static_cast<std::size_t>(end - begin);
    // Decode into a scratch buffer so each text is allocated once, at its size.
    thread_local std::u16string scratch;
    if (scratch.size() < size) scratch.resize(size);
    const std::size_t n = utf8 ? utf8_decode_to(scratch.data(), begin, size) : latin1_decode_to(scratch.data(), begin, size);
    return std::u16string(scratch.data(), n);
  }
};

settings_line parse_line(const decoder& decode, const char* p, const char* end) {
  if (*p == ';') {
    ++p;
    if (p < end && *p == ' ') ++p;
    return {{}, decode(p, end), true};
  }
  const char* eq = find_byte(p, end, '=');
  const char* key_end = eq;
  while (key_end > p && is_blank(key_end[-1])) --key_end;
  const char* value = end;
  if (eq != end) {
    value = eq + 1;
    while (value < end && is_blank(*value)) ++value;
  }
  return {decode(p, key_end), decode(value, end), false};
}

void decode_group(const settings_model& model, settings_group& group) {
  const char* const base = model.raw.data();
  const decoder decode{model.raw_utf8};
  // Counted first: a group of many thousand lines would otherwise be moved at every growth.
  std::size_t count = 0;
  for_each_line(base + group.raw_begin, base + group.raw_end, [&](const char*, const char*) { ++count; });
  group.lines.reserve(group.lines.size() + count);
  for_each_line(base + group.raw_begin, base + group.raw_end,
                [&](const char* p, const char* e) { group.lines.push_back(parse_line(decode, p, e)); });
  group.decoded = true;
}

void append_line_end(std::string& out) { out.append("\r\n", 2); }

// FNV-1a over the folded units of a name.
std::size_t fold_hash(const std::u16string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char16_t c : name) {
    h ^= ascii_fold(c);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 32));
}

bool same_name(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_fold(a[i]) != ascii_fold(b[i])) return false;
  }
  return true;
}

constexpr std::uint32_t key_slot_empty = 0xFFFFFFFFu;

// Puts line i into the table unless an earlier line holds the same key: only the first is found.
void index_insert(settings_group& group, std::uint32_t i) {
  const std::size_t mask = group.key_slots.size() - 1;
  const std::u16string& key = group.lines[i].key;
  for (std::size_t s = fold_hash(key) & mask;; s = (s + 1) & mask) {
    const std::uint32_t at = group.key_slots[s];
    if (at == key_slot_empty) {
      group.key_slots[s] = i;
      ++group.key_count;
      return;
    }
    if (same_name(group.lines[at].key, key)) return;
  }
}

void build_key_index(settings_group& group) {
  std::size_t slots = 16;
  while (slots < group.lines.size() * 2) slots *= 2;
  group.key_slots.assign(slots, key_slot_empty);
  group.key_count = 0;
  for (std::size_t i = 0; i < group.lines.size(); ++i) {
    if (!group.lines[i].comment) index_insert(group, static_cast<std::uint32_t>(i));
  }
  group.indexed = true;
}

}  // namespace

std::u16string settings_fold(const std::u16string& name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = ascii_fold(c);
  return folded;
}

void settings_clear(settings_model& model) {
  model.groups.clear();
  model.group_index.clear();
  model.raw.clear();
  model.raw_utf8 = false;
  model.groups.emplace_back();  // the top part
}

void settings_parse(settings_model& model, std::string bytes) {
  settings_clear(model);
  model.raw = std::move(bytes);
  const char* const data = model.raw.data();
  const char* const end = data + model.raw.size();
  model.raw_utf8 = model.raw.size() >= 3 && std::memcmp(data, bom, 3) == 0;
  const char* const start = model.raw_utf8 ? data + 3 : data;
  const decoder decode{model.raw_utf8};
  // Only headers are read now; each group keeps its byte range until it is used.
  settings_group* current = &model.groups.back();
  current->decoded = false;
  current->raw_begin = static_cast<std::size_t>(start - data);
  for_each_line(start, end, [&](const char* p, const char* e) {
    if (*p != '[') return;
    current->raw_end = static_cast<std::size_t>(p - data);
    const char* name_end = find_byte(p + 1, e, ']');
    current = &model.groups[settings_append_group(model, decode(p + 1, name_end))];
    current->decoded = false;
    current->raw_begin = static_cast<std::size_t>(e - data);
  });
  current->raw_end = model.raw.size();
}

settings_group& settings_group_at(settings_model& model, std::size_t index) {
  settings_group& group = model.groups[index];
  if (!group.decoded) decode_group(model, group);
  return group;
}

void settings_decode_all(settings_model& model) {
  for (std::size_t i = 0; i < model.groups.size(); ++i) settings_group_at(model, i);
}

std::string settings_serialize(settings_model& model, std::vector<std::pair<std::size_t, std::size_t>>* slices) {
  settings_decode_all(model);
  std::size_t estimate = 8;
  for (const settings_group& g : model.groups) {
    estimate += g.name.size() * 3 + 8;
    if (g.clean) {
      estimate += g.raw_end - g.raw_begin;
      continue;
    }
    for (const settings_line& l : g.lines) estimate += (l.key.size() + l.value.size()) * 3 + 5;
  }
  std::string out;
  out.reserve(estimate);
  out.append(bom, 3);
  append_line_end(out);
  if (slices) slices->clear();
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
    const std::size_t begin = out.size();
    if (g.clean) {
      out.append(model.raw, g.raw_begin, g.raw_end - g.raw_begin);
    } else {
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
    if (slices) slices->emplace_back(begin, out.size());
  }
  return out;
}

void settings_take_written(settings_model& model, std::string bytes,
                           const std::vector<std::pair<std::size_t, std::size_t>>& slices) {
  if (slices.size() != model.groups.size()) {
    settings_clear(model);
    return;
  }
  model.raw = std::move(bytes);
  model.raw_utf8 = true;
  for (std::size_t i = 0; i < model.groups.size(); ++i) {
    settings_group& g = model.groups[i];
    g.raw_begin = slices[i].first;
    g.raw_end = slices[i].second;
    g.clean = true;
  }
}

std::size_t settings_find_group(const settings_model& model, const std::u16string& name) {
  const auto it = model.group_index.find(settings_fold(name));
  return it == model.group_index.end() ? settings_none : it->second;
}

std::size_t settings_find_entry(settings_group& group, const std::u16string& key) {
  // One search of a group walks it; a second one pays for an index that serves every later one.
  if (!group.indexed && group.searches++ > 0) build_key_index(group);
  if (group.indexed) {
    const std::size_t mask = group.key_slots.size() - 1;
    for (std::size_t s = fold_hash(key) & mask;; s = (s + 1) & mask) {
      const std::uint32_t at = group.key_slots[s];
      if (at == key_slot_empty) return settings_none;
      if (same_name(group.lines[at].key, key)) return at;
    }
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
  group.clean = false;
  group.lines.push_back({key, value, false});
  if (!group.indexed) return;
  if ((group.key_count + 1) * 2 > group.key_slots.size()) {
    build_key_index(group);
  } else {
    index_insert(group, static_cast<std::uint32_t>(group.lines.size() - 1));
  }
}

void settings_remove_entry_at(settings_group& group, std::size_t index) {
  group.clean = false;
  group.lines.erase(group.lines.begin() + static_cast<std::ptrdiff_t>(index));
  // A later duplicate of the key, and every entry after it, has moved: index again when next searched.
  group.indexed = false;
  group.key_slots.clear();
  group.key_count = 0;
}
