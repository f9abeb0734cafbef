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

// The read table. Each entry's texts in read_texts: the key's length and the value's length (two
// units each, low half first), the folded key, the value.
constexpr std::uint32_t read_slot_empty = 0xFFFFFFFFu;

inline bool is_blank16(char16_t c) { return c == u' ' || c == u'\t'; }

void put_length(std::vector<char16_t>& texts, std::size_t n) {
  texts.push_back(static_cast<char16_t>(n & 0xFFFFu));
  texts.push_back(static_cast<char16_t>((n >> 16) & 0xFFFFu));
}

inline std::size_t length_at(const char16_t* p) { return static_cast<std::size_t>(p[0]) | (static_cast<std::size_t>(p[1]) << 16); }

inline std::uint32_t read_hash(const std::u16string& key) { return static_cast<std::uint32_t>(fold_hash(key) & 0xFFFFFFFFu); }

inline bool same_folded(const char16_t* folded, const std::u16string& key) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (folded[i] != ascii_fold(key[i])) return false;
  }
  return true;
}

// A table is built after this many reads without a change: it costs about as much as that many
// reads through the key index, so a group that is read only now and then never pays for one.
std::size_t read_table_after(const settings_group& group) { return 2 + group.lines.size() / 8; }

void drop_read_table(settings_group& group) {
  group.reads_since_change = 0;
  if (group.read_slots.empty()) return;
  group.read_slots = {};
  group.read_texts = {};
}

void build_read_table(settings_group& group) {
  std::size_t entries = 0;
  std::size_t units = 0;
  for (const settings_line& l : group.lines) {
    if (l.comment) continue;
    ++entries;
    units += 4 + l.key.size() + l.value.size();
  }
  // Offsets are 32 bits; a group beyond that is read through the key index.
  if (units >= read_slot_empty || entries >= read_slot_empty / 2) {
    group.reads_since_change = 0;
    return;
  }
  std::size_t slots = 16;
  while (slots < entries + entries / 2) slots *= 2;
  group.read_slots.assign(slots, settings_read_slot{0, read_slot_empty});
  group.read_texts.clear();
  group.read_texts.reserve(units);
  const std::size_t mask = slots - 1;
  for (const settings_line& l : group.lines) {
    if (l.comment) continue;
    const std::uint32_t hash = read_hash(l.key);
    std::size_t s = hash & mask;
    bool later_duplicate = false;
    for (; group.read_slots[s].at != read_slot_empty; s = (s + 1) & mask) {
      const char16_t* e = group.read_texts.data() + group.read_slots[s].at;
      if (group.read_slots[s].hash == hash && length_at(e) == l.key.size() && same_folded(e + 4, l.key)) {
        later_duplicate = true;  // only the first entry of a key is ever found
        break;
      }
    }
    if (later_duplicate) continue;
    group.read_slots[s] = {hash, static_cast<std::uint32_t>(group.read_texts.size())};
    std::size_t b = 0;
    std::size_t e = l.value.size();
    while (b < e && is_blank16(l.value[b])) ++b;
    while (e > b && is_blank16(l.value[e - 1])) --e;
    put_length(group.read_texts, l.key.size());
    put_length(group.read_texts, e - b);
    for (char16_t c : l.key) group.read_texts.push_back(ascii_fold(c));
    group.read_texts.insert(group.read_texts.end(), l.value.begin() + static_cast<std::ptrdiff_t>(b),
                            l.value.begin() + static_cast<std::ptrdiff_t>(e));
  }
}

void prefetch_bytes(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  for (std::size_t i = 0; i < size; i += 64) __builtin_prefetch(p + i);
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

void settings_decode_group(const settings_model& model, settings_group& group) { decode_group(model, group); }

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

bool settings_read_entry(settings_group& group, const std::u16string& key, const char16_t** begin, std::size_t* length) {
  if (group.read_slots.empty() && ++group.reads_since_change > read_table_after(group)) build_read_table(group);
  if (!group.read_slots.empty()) {
    const std::uint32_t hash = read_hash(key);
    const std::size_t mask = group.read_slots.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
      const settings_read_slot slot = group.read_slots[s];
      if (slot.at == read_slot_empty) return false;
      const char16_t* e = group.read_texts.data() + slot.at;
      if (slot.hash == hash && length_at(e) == key.size() && same_folded(e + 4, key)) {
        *begin = e + 4 + key.size();
        *length = length_at(e + 2);
        return true;
      }
    }
  }
  const std::size_t i = settings_find_entry(group, key);
  if (i == settings_none) return false;
  const std::u16string& value = group.lines[i].value;
  std::size_t b = 0;
  std::size_t e = value.size();
  while (b < e && is_blank16(value[b])) ++b;
  while (e > b && is_blank16(value[e - 1])) --e;
  *begin = value.data() + b;
  *length = e - b;
  return true;
}

void settings_prefetch_reads(const settings_group& group) {
  prefetch_bytes(group.read_slots.data(), group.read_slots.size() * sizeof(settings_read_slot));
  prefetch_bytes(group.read_texts.data(), group.read_texts.size() * sizeof(char16_t));
}

void settings_group_touched(settings_group& group) {
  group.clean = false;
  drop_read_table(group);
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
  settings_group_touched(group);
  group.lines.push_back({key, value, false});
  if (!group.indexed) return;
  if ((group.key_count + 1) * 2 > group.key_slots.size()) {
    build_key_index(group);
  } else {
    index_insert(group, static_cast<std::uint32_t>(group.lines.size() - 1));
  }
}

void settings_remove_entry_at(settings_group& group, std::size_t index) {
  settings_group_touched(group);
  group.lines.erase(group.lines.begin() + static_cast<std::ptrdiff_t>(index));
  // A later duplicate of the key, and every entry after it, has moved: index again when next searched.
  group.indexed = false;
  group.key_slots.clear();
  group.key_count = 0;
}
