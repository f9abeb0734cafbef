// The settings file's primitive operations on Windows.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_store.h"
#include "win_path.h"

namespace {

HANDLE to_native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t from_native(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

constexpr std::size_t piece_size = std::size_t{1} << 20;

// The buffer a file is compared through, made once per thread; nullptr when even that much memory
// is not to be had (the file is then read straight in).
std::vector<char>* compare_piece() {
  thread_local std::vector<char> piece;
  if (piece.empty()) {
    try {
      piece.resize(piece_size);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return &piece;
}

// Reads the file over bytes, which may come with the buffer of an earlier read, most often the very
// bytes the file still holds. Then the file is compared rather than copied: piece by piece into a
// small buffer that stays in the processor's cache, compared there with bytes, so that the big
// buffer is only read, not written; from the first piece that differs on, the file is read straight
// into bytes. same: the file held exactly what bytes held.
bool read_whole(HANDLE file, std::string& bytes, bool& same) {
  same = false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) return false;
  std::size_t got = 0;
  std::vector<char>* piece = nullptr;
  if (static_cast<std::size_t>(size.QuadPart) == bytes.size() && !bytes.empty() &&
      (piece = compare_piece()) != nullptr) {
    bool equal = true;
    while (equal) {
      DWORD read = 0;
      if (!ReadFile(file, piece->data(), static_cast<DWORD>(piece_size), &read, nullptr)) return false;
      if (read == 0) break;
      if (got + read > bytes.size() || std::memcmp(piece->data(), bytes.data() + got, read) != 0) {
        try {
          if (got + read > bytes.size()) bytes.resize(got + read);
        } catch (const std::bad_alloc&) {
          return false;
        }
        std::memcpy(bytes.data() + got, piece->data(), read);
        equal = false;
      }
      got += read;
    }
    if (equal) {
      // All of it as given, unless the file was cut short meanwhile.
      same = got == bytes.size();
      bytes.resize(got);
      return true;
    }
  } else {
    // The buffer's size is kept where it fits: filling a big file's buffer with zeros first costs
    // about half as much as reading it.
    try {
      bytes.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::length_error&) {
      return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  // Up to the size first, then on until ReadFile reports the end, in case the file grew meanwhile.
  try {
    for (;;) {
      if (got == bytes.size()) bytes.resize(got + 65536);
      const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 30));
      DWORD read = 0;
      if (!ReadFile(file, bytes.data() + got, want, &read, nullptr)) return false;
      if (read == 0) break;
      got += read;
    }
  } catch (const std::length_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  bytes.resize(got);
  return true;
}

store_file open_and_read(const std::u16string& path, std::string& bytes) {
  struct attempt {
    DWORD access;
    DWORD share;
    store_mode mode;
  };
  static constexpr attempt attempts[] = {
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, store_mode::read_write},
      {GENERIC_READ, FILE_SHARE_READ, store_mode::read_only},
      {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, store_mode::read_only},
  };
  const std::wstring name = win_path(path);
  if (name.empty()) {
    bytes.clear();
    return {};
  }
  for (const attempt& a : attempts) {
    HANDLE file = CreateFileW(name.c_str(), a.access, a.share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    bool same = false;
    if (!read_whole(file, bytes, same)) {
      // Never let a later save replace what could not be read in full.
      CloseHandle(file);
      bytes.clear();
      return {store_mode::unopenable, 0};
    }
    return {a.mode, from_native(file), same};
  }
  bytes.clear();
  // A folder in the file's place reads as missing; saving over it fails later.
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return {store_mode::unopenable, 0};
  return {store_mode::missing, 0};
}

void release(store_file& file) {
  if (file.handle != 0) CloseHandle(to_native(file.handle));
  file.handle = 0;
}

std::intptr_t temp_create(const std::u16string& target, std::u16string& temp_path) {
  static std::atomic<unsigned> counter{0};
  const std::u16string pid = [] {
    std::string digits = std::to_string(GetCurrentProcessId());
    return std::u16string(digits.begin(), digits.end());
  }();
  // A name taken by a leftover of an earlier run is skipped.
  for (int tries = 0; tries < 100; ++tries) {
    const std::string n = std::to_string(counter.fetch_add(1));
    std::u16string candidate = target + u"." + pid + u"." + std::u16string(n.begin(), n.end()) + u".tmp";
    const std::wstring name = win_path(candidate);
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      temp_path = std::move(candidate);
      return from_native(file);
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return 0;
  }
  return 0;
}

bool temp_write(std::intptr_t handle, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(to_native(handle), data, want, &written, nullptr) || written == 0 || written > want) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool temp_flush(std::intptr_t handle) { return FlushFileBuffers(to_native(handle)) != 0; }
bool temp_close(std::intptr_t handle) { return CloseHandle(to_native(handle)) != 0; }

replace_result replace(const std::u16string& temp, const std::u16string& target) {
  const std::wstring to = win_path(target);
  // The read-only attribute is the user's "do not change"; a folder is not ours to replace.
  const DWORD attributes = GetFileAttributesW(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    return replace_result::failed;
  }
  const std::wstring from = win_path(temp);
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return replace_result::done;
  const DWORD error = GetLastError();
  // Another program that has the file open or mapped (a reader, a virus scanner) bars the replace
  // with "access denied", and may be gone a moment later: worth waiting for. A look at the file
  // after the failure cannot tell, since the holder may have let go in between.
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED)
    return replace_result::busy;
  return replace_result::failed;
}

void temp_remove(const std::u16string& temp) { DeleteFileW(win_path(temp).c_str()); }

void pause_ms(int ms) {
  if (ms > 0) Sleep(static_cast<DWORD>(ms));
}

constexpr store_ops system_ops = {open_and_read, release, temp_create, temp_write, temp_flush,
                                  temp_close,    replace, temp_remove, pause_ms};

}  // namespace

const store_ops& store_system_ops() { return system_ops; }
