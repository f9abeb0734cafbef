#pragma once
// The file back end under the settings-file service: opening with the sharing rules, reading whole,
// and saving crash-safe (temporary file beside the target, flushed, then one-step replace).
// Portable; the Win32 and POSIX back ends supply the primitive operations.
#include <cstddef>
#include <cstdint>
#include <string>

enum class store_mode { missing, read_write, read_only, unopenable };

struct store_file {
  store_mode mode = store_mode::missing;
  std::intptr_t handle = 0;  // held from open to close: other programs may read, not write
  // The file's bytes are exactly those that the buffer held when it was passed to the read. A back
  // end that does not compare leaves it false.
  bool same_as_given = false;
};

enum class replace_result { done, busy, failed };

struct store_ops {
  // Opens path (read and write, sharing read; else read only sharing read; else read only sharing
  // read and write) and reads it whole into bytes. A file that exists but cannot be opened at all
  // gives store_mode::unopenable, a file that is not there store_mode::missing. Whatever bytes
  // holds on entry is replaced; its buffer may be reused, so a caller can pass the last one back
  // (and learn from same_as_given whether the file still holds just that).
  store_file (*open_and_read)(const std::u16string& path, std::string& bytes);
  void (*release)(store_file& file);
  // Creates a new temporary file in target's folder; 0 on failure.
  std::intptr_t (*temp_create)(const std::u16string& target, std::u16string& temp_path);
  bool (*temp_write)(std::intptr_t handle, const char* data, std::size_t size);
  bool (*temp_flush)(std::intptr_t handle);
  bool (*temp_close)(std::intptr_t handle);
  // Puts temp in target's place in one step. busy: another program holds target (worth retrying).
  replace_result (*replace)(const std::u16string& temp, const std::u16string& target);
  void (*temp_remove)(const std::u16string& temp);
  void (*pause_ms)(int ms);
};

// The back end of this build: Win32 on Windows, POSIX elsewhere.
const store_ops& store_system_ops();

// Writes bytes as target's new content. True when done; false leaves target exactly as it was and
// no temporary file behind. A busy target is retried with a short, bounded back-off.
bool store_save(const store_ops& ops, const std::u16string& target, const std::string& bytes);
