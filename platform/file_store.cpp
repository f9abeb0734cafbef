#include "file_store.h"

#include <algorithm>

namespace {

constexpr std::size_t write_chunk = 64 * 1024;
// Editors and virus scanners hold files for a moment; waiting a little longer buys nothing.
constexpr int busy_pauses_ms[] = {10, 20, 40, 80, 160};

bool write_all(const store_ops& ops, std::intptr_t handle, const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += write_chunk) {
    const std::size_t n = std::min(write_chunk, bytes.size() - at);
    if (!ops.temp_write(handle, bytes.data() + at, n)) return false;
  }
  return true;
}

replace_result replace_with_retries(const store_ops& ops, const std::u16string& temp, const std::u16string& target) {
  replace_result result = ops.replace(temp, target);
  for (int pause : busy_pauses_ms) {
    if (result != replace_result::busy) break;
    ops.pause_ms(pause);
    result = ops.replace(temp, target);
  }
  return result;
}

}  // namespace

bool store_save(const store_ops& ops, const std::u16string& target, const std::string& bytes) {
  std::u16string temp;
  const std::intptr_t handle = ops.temp_create(target, temp);
  if (handle == 0) return false;
  bool ok = write_all(ops, handle, bytes) && ops.temp_flush(handle);
  ok = ops.temp_close(handle) && ok;
  if (ok) ok = replace_with_retries(ops, temp, target) == replace_result::done;
  if (!ok) ops.temp_remove(temp);
  return ok;
}
