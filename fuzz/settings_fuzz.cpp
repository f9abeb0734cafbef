// Arbitrary bytes as a settings file: read, a few operations, write, read back. The model read back
// must equal the model written, and nothing may crash or trip a sanitizer. Between operations the
// service keeps the last model for an open of the same bytes: a kept model must answer every
// operation as a fresh decode of the bytes does, and bytes changed outside must be decoded anew.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_store.h"
#include "settings_file.h"
#include "settings_model.h"
#include "utf.h"

namespace {

// An in-memory back end: one file, no disk.
std::string disk;
bool disk_exists = true;

store_file memory_open(const std::u16string&, std::string& bytes) {
  if (!disk_exists) return {store_mode::missing, 0};
  bytes = disk;
  return {store_mode::read_write, 1};
}
void memory_release(store_file&) {}
std::string pending_write;
std::intptr_t memory_temp_create(const std::u16string&, std::u16string& temp) {
  temp = u"temp";
  pending_write.clear();
  return 2;
}
bool memory_write(std::intptr_t, const char* data, std::size_t size) {
  pending_write.append(data, size);
  return true;
}
bool memory_ok(std::intptr_t) { return true; }
replace_result memory_replace(const std::u16string&, const std::u16string&) {
  disk = pending_write;
  disk_exists = true;
  return replace_result::done;
}
void memory_remove(const std::u16string&) {}
void memory_pause(int) {}

const store_ops memory_ops = {memory_open, memory_release, memory_temp_create, memory_write, memory_ok,
                              memory_ok,   memory_replace, memory_remove,      memory_pause};

bool same_model(const settings_model& a, const settings_model& b) {
  // An empty top part and no top part are the same file.
  if (a.groups.size() != b.groups.size()) return false;
  for (std::size_t g = 0; g < a.groups.size(); ++g) {
    const settings_group& x = a.groups[g];
    const settings_group& y = b.groups[g];
    if (x.name != y.name || x.header != y.header || x.lines.size() != y.lines.size()) return false;
    for (std::size_t i = 0; i < x.lines.size(); ++i) {
      const settings_line& l = x.lines[i];
      const settings_line& m = y.lines[i];
      if (l.key != m.key || l.value != m.value || l.comment != m.comment) return false;
    }
  }
  return true;
}

// Operations are read from the front of the input: an op byte, then short texts.
struct reader {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t byte() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  std::u16string text() {
    std::size_t len = byte() % 12;
    if (len > n) len = n;
    std::u16string t = utf8_to_utf16(std::string_view(reinterpret_cast<const char*>(p), len));
    p += len;
    n -= len;
    return t;
  }
};

// What a fresh decode of the bytes gives.
settings_model fresh_model(const std::string& bytes) {
  settings_model model;
  settings_parse(model, bytes);
  settings_decode_all(model);
  return model;
}

// Runs count operations read from ops on the open file; every answer, in order.
std::vector<std::u16string> run_ops(reader& ops, int count) {
  std::vector<std::u16string> answers;
  const auto number = [](int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n)); };
  for (int i = 0; i < count; ++i) {
    switch (ops.byte() % 7) {
      case 0: answers.push_back(number(rt_settings_select_group(ops.text()))); break;
      case 1: {
        std::u16string k = ops.text();
        rt_settings_write_string(k, ops.text());
        break;
      }
      case 2: rt_settings_remove_key(ops.text()); break;
      case 3: rt_settings_remove_group(ops.text()); break;
      case 4: answers.push_back(rt_settings_read_string(ops.text(), u"-")); break;
      case 5:
        answers.push_back(number(rt_settings_entries_rewind()));
        while (rt_settings_next_entry()) answers.push_back(rt_settings_entry_key() + u"=" + rt_settings_entry_value());
        break;
      default:
        answers.push_back(number(rt_settings_next_entry()));
        answers.push_back(rt_settings_entry_key());
        break;
    }
  }
  return answers;
}

// What reading key in the group gives, from its lines: the first entry's value, trimmed.
std::u16string expected_read(const settings_group& group, const std::u16string& key) {
  for (const settings_line& l : group.lines) {
    if (l.comment || settings_fold(l.key) != settings_fold(key)) continue;
    std::size_t b = 0;
    std::size_t e = l.value.size();
    while (b < e && (l.value[b] == u' ' || l.value[b] == u'\t')) ++b;
    while (e > b && (l.value[e - 1] == u' ' || l.value[e - 1] == u'\t')) --e;
    return l.value.substr(b, e - b);
  }
  return u"-";
}

// Every key of every group a name finds, read through twice: a group read that often answers from
// a table of its own, which must give exactly what its lines give.
void check_reads_through(const std::u16string& path, const std::string& bytes) {
  const settings_model fresh = fresh_model(bytes);
  rt_settings_open(path, 2);
  for (std::size_t g = 0; g < fresh.groups.size(); ++g) {
    const settings_group& group = fresh.groups[g];
    if (g > 0 && (group.name.empty() || settings_find_group(fresh, group.name) != g)) continue;
    if (rt_settings_select_group(group.name) != 1) std::abort();
    for (int round = 0; round < 2; ++round) {
      for (const settings_line& l : group.lines) {
        if (l.comment) continue;
        if (rt_settings_read_string(l.key, u"-") != expected_read(group, l.key)) std::abort();
        const std::u16string other = l.key + u"x";
        if (rt_settings_read_string(other, u"-") != expected_read(group, other)) std::abort();
      }
    }
  }
  rt_settings_close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt_settings_use_store(&memory_ops);
  reader in{data, size};
  const int op_count = in.byte() % 8;
  const std::size_t ops_start = size - in.n;
  // Ops take at most a quarter of the input; the rest is the file.
  const std::size_t ops_len = std::min(in.n, static_cast<std::size_t>(op_count) * 16);
  reader ops{data + ops_start, ops_len};
  disk.assign(reinterpret_cast<const char*>(data + ops_start + ops_len), size - ops_start - ops_len);
  disk_exists = (op_count & 1) == 0 || !disk.empty();

  rt_settings_start();
  rt_settings_open(u"QOR.dat", 2);
  rt_settings_write_string(u"touched", u"1");  // always a change, so the file is written
  const reader ops_start_state = ops;
  run_ops(ops, op_count);
  settings_decode_all(*settings_open_model());
  const settings_model written = *settings_open_model();
  rt_settings_close();

  rt_settings_open(u"QOR.dat", 2);
  settings_decode_all(*settings_open_model());
  if (!same_model(written, *settings_open_model())) std::abort();
  if (!same_model(fresh_model(disk), *settings_open_model())) std::abort();
  rt_settings_close();
  // Writing the read-back file again gives the same bytes.
  settings_model read_back = fresh_model(disk);
  if (settings_serialize(read_back) != disk) std::abort();

  // The same operations on the kept model and on a fresh decode of the same bytes (another name is
  // never taken from what is kept) answer alike and write alike.
  const std::string before = disk;
  reader again = ops_start_state;
  rt_settings_open(u"QOR.dat", 2);
  const std::vector<std::u16string> kept_answers = run_ops(again, op_count);
  rt_settings_close();
  const std::string kept_bytes = disk;
  disk = before;
  again = ops_start_state;
  rt_settings_open(u"other.dat", 2);
  const std::vector<std::u16string> fresh_answers = run_ops(again, op_count);
  rt_settings_close();
  if (kept_answers != fresh_answers || disk != kept_bytes) std::abort();

  // A change made outside, however small, is seen at the next open.
  if (!disk.empty()) {
    disk[static_cast<std::size_t>(op_count) % disk.size()] ^= 0x20;
  } else {
    disk = "[G]\r\nk = v\r\n";
  }
  rt_settings_open(u"other.dat", 2);
  settings_decode_all(*settings_open_model());
  if (!same_model(fresh_model(disk), *settings_open_model())) std::abort();
  rt_settings_close();
  check_reads_through(u"other.dat", disk);  // the kept model
  check_reads_through(u"third.dat", disk);  // decoded anew
  rt_settings_end();
  return 0;
}
