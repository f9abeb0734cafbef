#pragma once
// The settings file in memory: groups of comment and entry lines, read from and written to bytes.
// groups[0] is the top part (the lines before the first header). Opening only finds the group
// headers; a group's lines are decoded the first time it is used, so an operation pays for the
// groups it touches. Lookups go through indexes that hold the first group of a name and the first
// entry of a key, as only those are ever found.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct settings_line {
  std::u16string key;    // empty for a comment
  std::u16string value;  // a comment's text
  bool comment = false;
};

struct settings_read_slot {
  std::uint32_t hash = 0;
  std::uint32_t at = 0;  // offset of the entry in read_texts; read_slot_empty where free
};

struct settings_group {
  std::u16string name;
  bool header = false;  // false only for the top part
  std::vector<settings_line> lines;
  // Until decoded, the lines are the bytes [raw_begin, raw_end) of settings_model::raw.
  bool decoded = true;
  std::size_t raw_begin = 0;
  std::size_t raw_end = 0;
  // The same bytes are exactly what writing the lines gives (they were written so), and the lines
  // have not changed since: a write copies them instead of encoding the lines again.
  bool clean = false;
  // Open-addressing table of line indexes (key_slot_empty where free), hashed on the folded key;
  // built once a group is searched twice.
  std::vector<std::uint32_t> key_slots;
  std::size_t key_count = 0;
  bool indexed = false;
  std::uint32_t searches = 0;
  // What reads of a group read often look at: for the first entry of each key, its folded key and
  // its value without blanks around it, packed one after the other in read_texts, found through
  // read_slots. A read then touches a few neighbouring bytes instead of the line, the key's and the
  // value's blocks scattered over the heap. Built once the group has been read often since its
  // lines last changed; every change of its lines drops it.
  std::vector<settings_read_slot> read_slots;
  std::vector<char16_t> read_texts;
  std::size_t reads_since_change = 0;
};

struct settings_model {
  std::vector<settings_group> groups;
  std::unordered_map<std::u16string, std::size_t> group_index;  // folded name -> first group
  std::string raw;  // the file's bytes, for groups not yet decoded
  bool raw_utf8 = false;
};

constexpr std::size_t settings_none = static_cast<std::size_t>(-1);

// Names compare without regard to the case of A to Z only.
std::u16string settings_fold(const std::u16string& name);

void settings_clear(settings_model& model);
void settings_parse(settings_model& model, std::string bytes);
// The file's bytes for the model: UTF-8 with the mark, CR LF, an empty line before every header
// but the first. slices (when given) receives each group's lines as [begin, end) of the result.
std::string settings_serialize(settings_model& model,
                               std::vector<std::pair<std::size_t, std::size_t>>* slices = nullptr);
// After the bytes of settings_serialize(model, &slices) were saved: they become the model's raw
// bytes, and every group's lines are known to be exactly its slice of them.
void settings_take_written(settings_model& model, std::string bytes,
                           const std::vector<std::pair<std::size_t, std::size_t>>& slices);

void settings_decode_group(const settings_model& model, settings_group& group);
// The group with its lines decoded. Inline: walking a group asks for it at every step.
inline settings_group& settings_group_at(settings_model& model, std::size_t index) {
  settings_group& group = model.groups[index];
  if (!group.decoded) settings_decode_group(model, group);
  return group;
}
void settings_decode_all(settings_model& model);

std::size_t settings_find_group(const settings_model& model, const std::u16string& name);
std::size_t settings_find_entry(settings_group& group, const std::u16string& key);
// The value of the first entry with key, without the blanks around it, as [*begin, *begin + length);
// false when the group has no such entry. Valid until the group changes.
bool settings_read_entry(settings_group& group, const std::u16string& key, const char16_t** begin, std::size_t* length);
// Brings what reads of the group look at into the processor's cache in one sequential sweep: for a
// group about to be read through, far cheaper than a cache miss for every read.
void settings_prefetch_reads(const settings_group& group);
std::size_t settings_append_group(settings_model& model, const std::u16string& name);
void settings_remove_group_at(settings_model& model, std::size_t index);
void settings_append_entry(settings_group& group, const std::u16string& key, const std::u16string& value);
// Before a line of the group is changed in place.
void settings_group_touched(settings_group& group);
void settings_remove_entry_at(settings_group& group, std::size_t index);

// The model of the file the service holds open; null when none is open. For checks and tools.
settings_model* settings_open_model();
