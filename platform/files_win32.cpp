// Files, paths and environment on Windows.
#include <windows.h>

#include <algorithm>
#include <array>

#include "files.h"
#include "numbered.h"
#include "text_line.h"
#include "utf.h"
#include "win_path.h"

namespace {

bool is_separator(char16_t c) { return c == u'\\' || c == u'/'; }
bool is_letter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::int64_t size_of(const WIN32_FILE_ATTRIBUTE_DATA& data) {
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -2;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

}  // namespace

std::int64_t rt_file_size(const std::u16string& path) {
  if (path.empty()) return -1;
  std::u16string p = path;
  while (p.size() > 1 && is_separator(p.back())) p.pop_back();
  if (p.size() == 2 && p[1] == u':' && is_letter(p[0])) {
    const wchar_t root[] = {static_cast<wchar_t>(p[0]), L':', L'\\', L'\0'};
    return GetDriveTypeW(root) != DRIVE_NO_ROOT_DIR ? -2 : -1;
  }
  // Looked up as a name: GetFileAttributesExW takes no wildcards, so "*" or "?" match nothing else.
  const std::wstring name = win_path(p);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) return size_of(data);
  const bool network = p.size() >= 2 && p[0] == u'\\' && p[1] == u'\\';
  const bool parent = p.rfind(u"..", 0) == 0;
  if (!network && !parent) return -1;
  DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? -2 : -1;
  if (!network) return -1;
  // A share itself answers only as its root folder, with the backslash.
  attributes = GetFileAttributesW((name + L"\\").c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? -2 : -1;
}

int rt_file_delete(const std::u16string& path) {
  if (path.empty()) return 0;
  return DeleteFileW(win_path(path).c_str()) ? 1 : 0;
}

std::u16string rt_env_get(const std::u16string& name) {
  if (name.empty()) return {};
  const std::wstring wide_name(reinterpret_cast<const wchar_t*>(name.data()), name.size());
  std::wstring value(256, L'\0');
  // The value may change between the calls: ask again until it fits.
  for (;;) {
    const DWORD size = static_cast<DWORD>(value.size());
    const DWORD n = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
    if (n == 0) return {};
    if (n < size) return from_win(value.data(), n);
    value.resize(n);
  }
}

// ---- Numbered text files ----

namespace {

constexpr std::size_t buffer_size = 4096;

struct text_file {
  HANDLE handle = INVALID_HANDLE_VALUE;
  bool read_only = false;
  std::array<char, buffer_size> buffer{};
  std::size_t start = 0;  // reading: next unread byte of the buffer
  std::size_t end = 0;    // reading: end of the bytes read in; writing: bytes waiting to be written
  bool writing = false;   // the buffer holds bytes to write, not bytes read
  bool drained = false;   // ReadFile has reported the end
  text_line_state line;
};

numbered_table<text_file>& open_files() {
  static numbered_table<text_file> files;
  return files;
}

text_file* find(int number) { return numbered_find(open_files(), number); }

bool write_out(text_file& f) {
  bool ok = true;
  std::size_t at = 0;
  while (at < f.end) {
    DWORD written = 0;
    if (!WriteFile(f.handle, f.buffer.data() + at, static_cast<DWORD>(f.end - at), &written, nullptr) || written == 0) {
      ok = false;
      break;
    }
    at += written;
  }
  f.end = 0;
  return ok;
}

// Turns the buffer to writing: bytes read in but not used go back to the file.
void start_writing(text_file& f) {
  if (f.writing) return;
  if (f.end > f.start) {
    LARGE_INTEGER back{};
    back.QuadPart = -static_cast<LONGLONG>(f.end - f.start);
    SetFilePointerEx(f.handle, back, nullptr, FILE_CURRENT);
  }
  f.start = f.end = 0;
  f.drained = false;
  f.line = {};
  f.writing = true;
}

void start_reading(text_file& f) {
  if (!f.writing) return;
  write_out(f);
  f.start = f.end = 0;
  f.writing = false;
}

// Makes at least one unread byte available; false at the end of the file.
bool fill(text_file& f) {
  start_reading(f);
  if (f.start < f.end) return true;
  f.start = f.end = 0;
  if (f.drained) return false;
  DWORD read = 0;
  if (!ReadFile(f.handle, f.buffer.data(), static_cast<DWORD>(f.buffer.size()), &read, nullptr) || read == 0) {
    f.drained = true;
    return false;
  }
  f.end = read;
  return true;
}

void close_file(text_file& f) {
  if (f.writing) write_out(f);
  CloseHandle(f.handle);
}

void close_number(int number) {
  text_file f;
  if (numbered_take(open_files(), number, f)) close_file(f);
}

std::intptr_t attach(int number, HANDLE handle, bool read_only) {
  const bool picked = number == -1;
  if (picked) number = numbered_pick(open_files());
  text_file& f = numbered_put(open_files(), number, text_file{});
  f.handle = handle;
  f.read_only = read_only;
  return picked ? number : reinterpret_cast<std::intptr_t>(handle);
}

HANDLE create_or_empty(const std::wstring& name) {
  HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) return h;
  // CREATE_ALWAYS refuses files whose attributes (hidden, system) it would have to drop; such a
  // file can still be emptied in place.
  h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return h;
  const LARGE_INTEGER zero{};
  if (!SetFilePointerEx(h, zero, nullptr, FILE_BEGIN) || !SetEndOfFile(h)) {
    CloseHandle(h);
    return INVALID_HANDLE_VALUE;
  }
  return h;
}

}  // namespace

std::intptr_t rt_file_create(int number, const std::u16string& path) {
  if (number < -1) return 0;
  // The number is free from here on, whether or not the new file opens.
  close_number(number);
  if (path.empty()) return 0;
  HANDLE h = create_or_empty(win_path(path));
  if (h == INVALID_HANDLE_VALUE) return 0;
  return attach(number, h, false);
}

std::intptr_t rt_file_open_read(int number, const std::u16string& path) {
  if (number < -1) return 0;
  close_number(number);
  if (path.empty()) return 0;
  HANDLE h = CreateFileW(win_path(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  return attach(number, h, true);
}

std::int64_t rt_file_write_string(int number, const std::u16string& text) {
  text_file* f = find(number);
  if (f == nullptr || f->read_only) return 0;
  const std::string bytes = utf16_to_utf8(text);
  start_writing(*f);
  bool ok = true;
  if (f->end + bytes.size() > f->buffer.size()) ok = write_out(*f);
  if (bytes.size() >= f->buffer.size()) {
    // Too big for the buffer: straight to the file.
    f->end = 0;
    std::size_t at = 0;
    while (ok && at < bytes.size()) {
      const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
      DWORD written = 0;
      ok = WriteFile(f->handle, bytes.data() + at, want, &written, nullptr) && written != 0;
      at += written;
    }
  } else {
    std::copy(bytes.begin(), bytes.end(), f->buffer.begin() + static_cast<std::ptrdiff_t>(f->end));
    f->end += bytes.size();
  }
  return ok ? static_cast<std::int64_t>(bytes.size()) : 0;
}

std::u16string rt_file_read_line(int number) {
  text_file* f = find(number);
  if (f == nullptr) return {};
  bool ended = false;
  while (!ended && fill(*f)) {
    f->start += text_line_take(f->line, f->buffer.data() + f->start, f->end - f->start, ended);
  }
  return text_line_finish(f->line);
}

int rt_file_at_end(int number) {
  text_file* f = find(number);
  if (f == nullptr) return 0;
  if (f->writing) return 1;  // written files are written at their end
  // A LF that completes the CR LF of the last line is not a byte left to read.
  while (fill(*f)) {
    const std::size_t skipped = text_line_skip_lf(f->line, f->buffer.data() + f->start, f->end - f->start);
    f->start += skipped;
    if (skipped == 0) return 0;
  }
  return 1;
}

void rt_file_close(int number) { close_number(number); }

void rt_files_close_all() {
  auto& files = open_files().objects;
  for (auto& [number, f] : files) close_file(f);
  files.clear();
}
