#include "settings_file.h"

#include <utility>

#include "file_store.h"
#include "settings_model.h"

namespace {

struct settings_state {
  bool open = false;
  std::u16string path;
  store_file file;
  bool changed = false;
  settings_model model;
  std::size_t current = 0;  // index into model.groups; 0 is the top part
  std::size_t group_reads = 0;  // reads of the current group since it was selected
  bool pending = false;
  std::u16string pending_name;
  // The walking cursor: the entry it stands on, or "before" the line it names.
  std::size_t cursor = 0;
  bool at_entry = false;
  const store_ops* ops = nullptr;
  // The last file's byte buffer, kept for the next open: reading into memory that is already
  // there saves mapping fresh pages for every operation.
  std::string spare;
  // The spare buffer holds exactly the model's raw bytes (it is the read they were kept on).
  bool spare_is_raw = false;
  // Between operations the model of the last file stays, with the path it came from, while it is
  // exactly what its raw bytes read as. An open that reads those same bytes again takes it as it
  // is instead of decoding the file anew; any other bytes are decoded in full.
  bool kept = false;
  std::u16string kept_path;
};

settings_state state;

const store_ops& ops() { return state.ops ? *state.ops : store_system_ops(); }

// Back to no file open. keep: the model stays for an open of the same bytes.
void reset_state(bool keep = false) {
  state.kept = keep;
  if (keep) {
    state.kept_path = state.path;
  } else {
    state.kept_path.clear();
    state.spare_is_raw = false;
    if (state.model.raw.capacity() > state.spare.capacity()) state.spare = std::move(state.model.raw);
    settings_clear(state.model);
  }
  state.open = false;
  state.path.clear();
  state.file = {};
  state.changed = false;
  state.current = 0;
  state.group_reads = 0;
  state.pending = false;
  state.pending_name.clear();
  state.cursor = 0;
  state.at_entry = false;
}

void rewind_cursor() {
  state.cursor = 0;
  state.at_entry = false;
}

// Reading the file streams it through the processor's cache, which then no longer holds what reads
// look at. A group read this often in one operation (the search reads every entry's keywords) is
// brought back in one sweep instead of a cache miss at each read.
constexpr std::size_t reads_before_prefetch = 16;

bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string trim_blanks(const std::u16string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && is_blank(text[b])) ++b;
  while (e > b && is_blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// A raw line break would split one line of the file into two: store each as "##", the form that
// the launcher reads back as a line break. Unpaired surrogates become U+FFFD, as written to disk.
std::u16string storable(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out.append(u"##");
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out.push_back(c);
      out.push_back(text[++i]);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out.push_back(char16_t(0xFFFD));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// A key is stored as the file reads it back: no blanks around it. A key the format cannot hold
// (one with "=", or one that would read as a header or comment) is refused.
bool storable_key(const std::u16string& key, std::u16string& out) {
  out = trim_blanks(storable(key));
  if (out.find(u'=') != std::u16string::npos) return false;
  return out.empty() || (out[0] != u'[' && out[0] != u';');
}

std::u16string storable_value(const std::u16string& value) {
  std::u16string out = storable(value);
  std::size_t b = 0;
  while (b < out.size() && is_blank(out[b])) ++b;  // the file never keeps leading blanks of a value
  return out.erase(0, b);
}

// 1 when nothing needed writing or the file was written; 0 when changes could not be kept.
int close_file() {
  if (!state.open) return 1;
  store_file file = state.file;
  if (file.handle != 0) ops().release(file);
  const bool readable = file.mode == store_mode::read_write || file.mode == store_mode::read_only;
  if (!state.changed) {
    reset_state(readable);
    return 1;
  }
  // A file that exists but could not be read must never be replaced by what we hold.
  if (file.mode == store_mode::unopenable) {
    reset_state();
    return 0;
  }
  std::vector<std::pair<std::size_t, std::size_t>> slices;
  std::string bytes = settings_serialize(state.model, &slices);
  if (!store_save(ops(), state.path, bytes)) {
    // The file keeps its old bytes, which the model no longer is.
    reset_state();
    return 0;
  }
  settings_take_written(state.model, std::move(bytes), slices);
  state.spare_is_raw = false;
  reset_state(true);
  return 1;
}

}  // namespace

void rt_settings_start() { reset_state(); }

int rt_settings_end() { return close_file(); }

void rt_settings_use_store(const store_ops* store) { state.ops = store; }

int rt_settings_open(const std::u16string& path, int /*layout: only 2 is used*/) {
  close_file();
  const bool kept = state.kept && state.kept_path == path;
  if (!kept) reset_state();
  // The spare buffer goes in as it is: the back end reads over it and need not clear it first.
  std::string bytes = std::move(state.spare);
  state.file = ops().open_and_read(path, bytes);
  const bool readable = state.file.mode == store_mode::read_write || state.file.mode == store_mode::read_only;
  // A back end that found the file just as the spare buffer held it has compared it with the
  // model's bytes already.
  const bool same_as_raw = state.spare_is_raw && state.file.same_as_given;
  if (kept && readable && (same_as_raw || bytes == state.model.raw)) {
    state.spare = std::move(bytes);
    state.spare_is_raw = true;
  } else {
    const store_file file = state.file;
    reset_state();
    state.file = file;
    if (readable) settings_parse(state.model, std::move(bytes));
    else state.spare = std::move(bytes);
  }
  state.kept = false;
  state.open = true;
  state.path = path;
  return readable ? 1 : 0;
}

int rt_settings_select_group(const std::u16string& name) {
  if (!state.open) return 0;
  state.group_reads = 0;
  if (name.empty()) {
    state.current = 0;
    state.pending = false;
    state.pending_name.clear();
    rewind_cursor();
    return 1;
  }
  const std::size_t g = settings_find_group(state.model, name);
  if (g == settings_none) {
    state.pending = true;
    state.pending_name = name;
    return 0;
  }
  state.current = g;
  state.pending = false;
  state.pending_name.clear();
  rewind_cursor();
  return 1;
}

std::u16string rt_settings_read_string(const std::u16string& key, const std::u16string& fallback) {
  if (!state.open || state.pending) return fallback;
  settings_group& group = settings_group_at(state.model, state.current);
  if (++state.group_reads == reads_before_prefetch) settings_prefetch_reads(group);
  const char16_t* value = nullptr;
  std::size_t length = 0;
  return settings_read_entry(group, key, &value, &length) ? std::u16string(value, length) : fallback;
}

void rt_settings_write_string(const std::u16string& key, const std::u16string& value) {
  if (!state.open) return;
  std::u16string k;
  if (!storable_key(key, k)) return;
  if (state.pending) {
    const std::u16string name = storable(state.pending_name);
    if (name.find(u']') != std::u16string::npos) return;  // would not read back as this name
    state.current = settings_append_group(state.model, name);
    state.pending = false;
    state.pending_name.clear();
    rewind_cursor();
  }
  settings_group& group = settings_group_at(state.model, state.current);
  const std::size_t i = settings_find_entry(group, k);
  if (i == settings_none) {
    settings_append_entry(group, k, storable_value(value));
  } else {
    settings_group_touched(group);
    group.lines[i].key = k;
    group.lines[i].value = storable_value(value);
  }
  state.changed = true;
}

void rt_settings_remove_key(const std::u16string& key) {
  if (!state.open || state.pending) return;
  settings_group& group = settings_group_at(state.model, state.current);
  const std::size_t i = settings_find_entry(group, key);
  if (i == settings_none) return;
  settings_remove_entry_at(group, i);
  // Keep the cursor on the same following entry: it now sits one place earlier.
  if (state.cursor > i || (state.cursor == i && state.at_entry)) {
    if (state.cursor == i) state.at_entry = false;
    else --state.cursor;
  }
  state.changed = true;
}

void rt_settings_remove_group(const std::u16string& name) {
  if (!state.open) return;
  const std::size_t g = name.empty() ? settings_none : settings_find_group(state.model, name);
  if (g == settings_none) return;
  settings_remove_group_at(state.model, g);
  if (state.current == g) {
    state.current = 0;
    rewind_cursor();
  } else if (state.current > g) {
    --state.current;
  }
  state.changed = true;
}

int rt_settings_entries_rewind() {
  if (!state.open || state.pending) return 0;
  rewind_cursor();
  return 1;
}

int rt_settings_next_entry() {
  if (!state.open || state.pending) return 0;
  const auto& lines = settings_group_at(state.model, state.current).lines;
  std::size_t i = state.at_entry ? state.cursor + 1 : state.cursor;
  while (i < lines.size() && lines[i].comment) ++i;
  if (i >= lines.size()) {
    state.cursor = lines.size();
    state.at_entry = false;
    return 0;
  }
  state.cursor = i;
  state.at_entry = true;
  return 1;
}

std::u16string rt_settings_entry_value() {
  if (!state.open || state.pending || !state.at_entry) return {};
  return trim_blanks(settings_group_at(state.model, state.current).lines[state.cursor].value);
}

std::u16string rt_settings_entry_key() {
  if (!state.open || state.pending || !state.at_entry) return {};
  return settings_group_at(state.model, state.current).lines[state.cursor].key;
}

int rt_settings_close() { return close_file(); }

settings_model* settings_open_model() { return state.open ? &state.model : nullptr; }
