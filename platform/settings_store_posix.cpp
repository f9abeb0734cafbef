// The settings file's primitive operations on POSIX systems (the native build).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

#include "file_store.h"
#include "utf.h"

namespace {

// Handles are descriptors plus one, so that descriptor 0 is not mistaken for "no handle".
int to_fd(std::intptr_t handle) { return static_cast<int>(handle - 1); }
std::intptr_t from_fd(int fd) { return static_cast<std::intptr_t>(fd) + 1; }

std::string native(const std::u16string& path) { return utf16_to_utf8(path); }

bool read_whole(int fd, std::size_t size_hint, std::string& bytes) {
  try {
    bytes.resize(size_hint);
  } catch (const std::length_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(got + 65536);
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return true;
}

// bytes comes in holding what was read last time; keeping its size spares clearing memory that the
// read overwrites anyway.
store_file open_and_read(const std::u16string& path, std::string& bytes) {
  const std::string name = native(path);
  if (name.empty()) {
    bytes.clear();
    return {};
  }
  // Non-blocking only so that a FIFO in the file's place cannot hang the open.
  store_mode mode = store_mode::read_write;
  int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno != ENOENT && errno != ENOTDIR) {
    mode = store_mode::read_only;
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  }
  struct stat info {};
  if (fd < 0) {
    bytes.clear();
    // A folder in the file's place reads as missing; saving over it fails later.
    if (::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return {store_mode::unopenable, 0};
    return {store_mode::missing, 0};
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    bytes.clear();
    if (S_ISDIR(info.st_mode)) return {store_mode::missing, 0};
    return {store_mode::unopenable, 0};
  }
  if (!read_whole(fd, static_cast<std::size_t>(info.st_size), bytes)) {
    // Never let a later save replace what could not be read in full.
    ::close(fd);
    bytes.clear();
    return {store_mode::unopenable, 0};
  }
  return {mode, from_fd(fd)};
}

void release(store_file& file) {
  if (file.handle != 0) ::close(to_fd(file.handle));
  file.handle = 0;
}

std::intptr_t temp_create(const std::u16string& target, std::u16string& temp_path) {
  static std::atomic<unsigned> counter{0};
  const std::string base = native(target);
  // The new file gets the old one's permissions, so that a private file stays private.
  mode_t mode = 0666;
  struct stat info {};
  if (::stat(base.c_str(), &info) == 0) mode = info.st_mode & 0777;
  const std::string pid = std::to_string(::getpid());
  // A name taken by a leftover of an earlier run is skipped.
  for (int tries = 0; tries < 100; ++tries) {
    const std::string suffix = "." + pid + "." + std::to_string(counter.fetch_add(1)) + ".tmp";
    const int fd = ::open((base + suffix).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      temp_path = target + utf8_to_utf16(suffix);
      return from_fd(fd);
    }
    if (errno != EEXIST) return 0;
  }
  return 0;
}

bool temp_write(std::intptr_t handle, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(to_fd(handle), data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool temp_flush(std::intptr_t handle) { return ::fsync(to_fd(handle)) == 0; }
bool temp_close(std::intptr_t handle) { return ::close(to_fd(handle)) == 0; }

// Makes a rename in the folder of path durable.
void sync_folder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

replace_result replace(const std::u16string& temp, const std::u16string& target) {
  const std::string to = native(target);
  // A file without write permission is the user's "do not change", even for a user who could.
  struct stat info {};
  if (::stat(to.c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || (info.st_mode & 0222) == 0)) {
    return replace_result::failed;
  }
  if (::rename(native(temp).c_str(), to.c_str()) != 0) return errno == EBUSY ? replace_result::busy : replace_result::failed;
  sync_folder(to);
  return replace_result::done;
}

void temp_remove(const std::u16string& temp) { ::unlink(native(temp).c_str()); }

void pause_ms(int ms) {
  if (ms > 0) ::usleep(static_cast<useconds_t>(ms) * 1000);
}

constexpr store_ops system_ops = {open_and_read, release, temp_create, temp_write, temp_flush,
                                  temp_close,    replace, temp_remove, pause_ms};

}  // namespace

const store_ops& store_system_ops() { return system_ops; }
