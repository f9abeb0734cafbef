// Files, paths and environment of the Windows platform layer, on the real file system.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <vector>

#include "files.h"
#include "program_path.h"
#include "win_path.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
std::u16string u16_of(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

// A folder path well beyond 260 characters below base, made with the "\\?\" form.
std::u16string make_long_folder(const std::u16string& base) {
  std::u16string path = base;
  for (int i = 0; i < 5; ++i) {
    path += u"\\" + std::u16string(60, static_cast<char16_t>(u'a' + i));
    EXPECT_TRUE(CreateDirectoryW((L"\\\\?\\" + wide(path)).c_str(), nullptr)) << GetLastError();
  }
  return path;
}

void remove_long_folder(const std::u16string& base, const std::u16string& path, const std::vector<std::u16string>& files) {
  for (const auto& f : files) DeleteFileW((L"\\\\?\\" + wide(f)).c_str());
  std::u16string p = path;
  while (p.size() > base.size()) {
    RemoveDirectoryW((L"\\\\?\\" + wide(p)).c_str());
    p.erase(p.find_last_of(u'\\'));
  }
}

// A drive letter that names no drive, looked for from the end of the alphabet.
char16_t missing_drive() {
  for (wchar_t letter = L'Y'; letter > L'D'; --letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    if (GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR) return static_cast<char16_t>(letter);
  }
  return 0;
}

struct files : ::testing::Test {
  temp_folder dir;
  std::u16string at(const std::string& name) const { return u16(dir / name); }
  void TearDown() override { rt_files_close_all(); }
};

// ---- rt_file_size ----

TEST_F(files, size_of_drives_folders_and_files) {
  write_bytes(dir / "empty.txt", "");
  write_bytes(dir / "known.txt", std::string(12345, 'x'));
  fs::create_directory(dir / "sub");
  const std::u16string folder = u16(dir.path);
  const char16_t missing = missing_drive();
  ASSERT_NE(missing, 0);

  struct size_case {
    std::u16string path;
    std::int64_t size;
  };
  const size_case cases[] = {
      {u"C:", -2},
      {u"C:\\", -2},
      {u"c:/", -2},
      {std::u16string{missing, u':'}, -1},
      {std::u16string{missing, u':', u'\\'}, -1},
      {u"", -1},
      {folder, -2},
      {folder + u"\\", -2},
      {folder + u"\\sub\\\\", -2},
      {folder + u"/sub/", -2},
      {at("missing.txt"), -1},
      {at("no\\missing.txt"), -1},
      {at("empty.txt"), 0},
      {at("known.txt"), 12345},
      {at("known.txt") + u"\\", 12345},  // trailing separators go before the look-up
  };
  for (const auto& c : cases) EXPECT_EQ(rt_file_size(c.path), c.size) << testing::PrintToString(wide(c.path));
}

TEST_F(files, size_takes_no_wildcards) {
  write_bytes(dir / "a1.txt", "12");
  write_bytes(dir / "a2.txt", "123");
  for (const char* name : {"a*.txt", "a?.txt", "*", "?1.txt"}) EXPECT_EQ(rt_file_size(at(name)), -1) << name;
}

TEST_F(files, size_beyond_four_gigabytes) {
  const std::u16string path = at("big.bin");
  HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD unused = 0;
  DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);  // no disk space needed where it works
  LARGE_INTEGER size{};
  size.QuadPart = 5'000'000'123LL;
  ASSERT_TRUE(SetFilePointerEx(h, size, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(h));
  CloseHandle(h);
  EXPECT_EQ(rt_file_size(path), 5'000'000'123LL);
}

TEST_F(files, size_of_relative_parent_paths) {
  fs::create_directory(dir / "sub");
  write_bytes(dir / "f.txt", "abcd");
  const fs::path old = fs::current_path();
  fs::current_path(dir / "sub");
  EXPECT_EQ(rt_file_size(u"..\\sub"), -2);
  EXPECT_EQ(rt_file_size(u"..\\f.txt"), 4);
  EXPECT_EQ(rt_file_size(u"..\\none.txt"), -1);
  EXPECT_EQ(rt_file_size(u".."), -2);
  fs::current_path(old);
}

TEST_F(files, long_paths_work_whole) {
  const std::u16string base = u16(dir.path);
  const std::u16string folder = make_long_folder(base);
  const std::u16string file = folder + u"\\size.txt";
  ASSERT_GT(file.size(), 300u);
  // Written with the layer itself, so the numbered files take long paths too.
  ASSERT_NE(rt_file_create(1, file), 0);
  EXPECT_EQ(rt_file_write_string(1, u"0123456789"), 10);
  rt_file_close(1);
  EXPECT_EQ(rt_file_size(file), 10);
  std::u16string slashed = file;
  for (char16_t& c : slashed) c = c == u'\\' ? u'/' : c;
  EXPECT_EQ(rt_file_size(slashed), 10);  // made absolute and normal before the long form is used
  EXPECT_EQ(rt_file_size(folder), -2);
  EXPECT_EQ(rt_file_size(folder + u"\\"), -2);
  EXPECT_EQ(rt_file_size(folder + u"\\other.txt"), -1);
  ASSERT_NE(rt_file_open_read(1, file), 0);
  EXPECT_EQ(rt_file_read_line(1), u"0123456789");
  rt_file_close(1);
  EXPECT_EQ(rt_file_delete(file), 1);
  EXPECT_EQ(rt_file_size(file), -1);
  remove_long_folder(base, folder, {file});
}

// Wine takes plain paths of any length, Windows does not: what reaches the system is checked here.
TEST(win_path, long_paths_get_the_long_form) {
  const std::u16string short_path = u"C:\\QOR\\Public\\Data\\System\\QOR.dat";
  EXPECT_EQ(win_path(short_path), wide(short_path));
  const std::u16string segment(100, u's');
  const std::u16string long_path = u"C:\\" + segment + u"\\" + segment + u"\\" + segment + u"\\QOR.dat";
  EXPECT_EQ(win_path(long_path), L"\\\\?\\" + wide(long_path));
  EXPECT_EQ(win_path(u"C:/" + segment + u"/x/../" + segment + u"/" + segment + u"/QOR.dat"), L"\\\\?\\" + wide(long_path));
  EXPECT_EQ(win_path(u"\\\\server\\share\\" + segment + u"\\" + segment + u"\\" + segment),
            L"\\\\?\\UNC\\server\\share\\" + wide(segment + u"\\" + segment + u"\\" + segment));
  EXPECT_EQ(win_path(u"\\\\?\\" + long_path), L"\\\\?\\" + wide(long_path));
}

// ---- rt_file_delete, rt_env_get ----

TEST_F(files, delete_removes_files_but_not_read_only_ones) {
  write_bytes(dir / "a.txt", "a");
  EXPECT_EQ(rt_file_delete(at("a.txt")), 1);
  EXPECT_FALSE(fs::exists(dir / "a.txt"));
  EXPECT_EQ(rt_file_delete(at("a.txt")), 0);
  EXPECT_EQ(rt_file_delete(u""), 0);

  write_bytes(dir / "ro.txt", "r");
  SetFileAttributesW(wide(at("ro.txt")).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(rt_file_delete(at("ro.txt")), 0);
  EXPECT_TRUE(fs::exists(dir / "ro.txt"));
  SetFileAttributesW(wide(at("ro.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(env, values_of_any_length) {
  ASSERT_TRUE(SetEnvironmentVariableW(L"QOR_TEST_VALUE", L"Wert ä €"));
  EXPECT_EQ(rt_env_get(u"QOR_TEST_VALUE"), u"Wert ä €");
  EXPECT_EQ(rt_env_get(u"qor_test_value"), u"Wert ä €");  // Windows names ignore case
  const std::wstring long_value(5000, L'v');
  ASSERT_TRUE(SetEnvironmentVariableW(L"QOR_TEST_VALUE", long_value.c_str()));
  EXPECT_EQ(rt_env_get(u"QOR_TEST_VALUE"), u16_of(long_value));
  ASSERT_TRUE(SetEnvironmentVariableW(L"QOR_TEST_VALUE", nullptr));
  EXPECT_EQ(rt_env_get(u"QOR_TEST_VALUE"), u"");
  EXPECT_EQ(rt_env_get(u""), u"");
}

// ---- Numbered text files ----

TEST_F(files, written_text_is_utf8_without_bom) {
  const std::u16string path = at("out.txt");
  const std::intptr_t handle = rt_file_create(3, path);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(GetFileType(reinterpret_cast<HANDLE>(handle)), static_cast<DWORD>(FILE_TYPE_DISK));  // the native handle
  EXPECT_EQ(rt_file_write_string(3, u"ä€𝄞"), 9);
  EXPECT_EQ(rt_file_write_string(3, u"\r\nzwei\r\n"), 8);
  EXPECT_EQ(rt_file_write_string(3, u""), 0);
  rt_file_close(3);
  EXPECT_EQ(read_bytes(dir / "out.txt"), "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E\r\nzwei\r\n");
  EXPECT_EQ(rt_file_write_string(3, u"closed"), 0);
}

TEST_F(files, writes_keep_their_order_across_the_buffer) {
  const std::u16string big(10000, u'b');
  std::string want;
  ASSERT_NE(rt_file_create(1, at("order.txt")), 0);
  for (const std::u16string& part : {std::u16string(u"start"), big, std::u16string(4000, u'm'), big, std::u16string(u"end")}) {
    EXPECT_EQ(rt_file_write_string(1, part), static_cast<std::int64_t>(part.size()));
    want += std::string(part.begin(), part.end());
  }
  rt_file_close(1);
  EXPECT_EQ(read_bytes(dir / "order.txt"), want);
}

TEST_F(files, lines_read_back_over_every_line_end) {
  const std::string bytes = std::string("\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E\r\n") + "lf\n" + "cr\r" + "zero" + '\0' +
                            "bad\x80\xC3z\r\n" + "\r\n" + "last";
  write_bytes(dir / "in.txt", bytes);
  ASSERT_NE(rt_file_open_read(2, at("in.txt")), 0);
  std::vector<std::u16string> lines;
  while (!rt_file_at_end(2)) lines.push_back(rt_file_read_line(2));
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"ä€𝄞", u"lf", u"cr", u"zero", u"bad??z", u"", u"last"}));
  EXPECT_EQ(rt_file_read_line(2), u"");
  EXPECT_NE(rt_file_at_end(2), 0);
}

TEST_F(files, line_ends_across_the_read_buffer) {
  struct boundary_case {
    std::string bytes;
    std::vector<std::u16string> lines;
  };
  const std::string x(4095, 'x');
  const std::u16string ux(4095, u'x');
  const boundary_case cases[] = {
      {x + "\r\ny", {ux, u"y"}},  // the CR is the buffer's last byte, its LF the next one's first
      {x + "\r\n", {ux}},         // and nothing follows the LF: at the end after one line
      {x + "\ry", {ux, u"y"}},
      {x + "\r\r", {ux, u""}},
      {std::string(10000, 'l') + "\n", {std::u16string(10000, u'l')}},
      {"", {}},
  };
  for (const auto& c : cases) {
    write_bytes(dir / "b.txt", c.bytes);
    ASSERT_NE(rt_file_open_read(4, at("b.txt")), 0);
    std::vector<std::u16string> lines;
    while (!rt_file_at_end(4)) lines.push_back(rt_file_read_line(4));
    EXPECT_EQ(lines, c.lines) << "bytes: " << c.bytes.size();
    rt_file_close(4);
  }
}

TEST_F(files, a_reused_number_closes_its_old_file_first) {
  ASSERT_NE(rt_file_create(5, at("one.txt")), 0);
  rt_file_write_string(5, u"one");
  ASSERT_NE(rt_file_create(5, at("two.txt")), 0);
  EXPECT_EQ(read_bytes(dir / "one.txt"), "one");  // written out and closed
  EXPECT_EQ(rt_file_delete(at("one.txt")), 1);
  rt_file_write_string(5, u"two");
  // A failed open still frees the number: later writes go nowhere, the earlier file is complete.
  EXPECT_EQ(rt_file_open_read(5, at("missing.txt")), 0);
  EXPECT_EQ(rt_file_write_string(5, u"lost"), 0);
  EXPECT_EQ(read_bytes(dir / "two.txt"), "two");
  EXPECT_EQ(rt_file_delete(at("two.txt")), 1);
}

TEST_F(files, number_minus_one_picks_a_free_identifier) {
  const std::intptr_t first = rt_file_create(-1, at("a.txt"));
  const std::intptr_t second = rt_file_create(-1, at("b.txt"));
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(rt_file_write_string(static_cast<int>(first), u"A"), 1);
  EXPECT_EQ(rt_file_write_string(static_cast<int>(second), u"B"), 1);
  rt_file_close(static_cast<int>(first));
  rt_file_close(static_cast<int>(second));
  EXPECT_EQ(read_bytes(dir / "a.txt"), "A");
  EXPECT_EQ(read_bytes(dir / "b.txt"), "B");
  const std::intptr_t reader = rt_file_open_read(-1, at("a.txt"));
  ASSERT_NE(reader, 0);
  EXPECT_EQ(rt_file_read_line(static_cast<int>(reader)), u"A");
}

TEST_F(files, files_opened_for_reading_take_no_writes_and_no_sharers) {
  write_bytes(dir / "r.txt", "keep");
  ASSERT_NE(rt_file_open_read(6, at("r.txt")), 0);
  EXPECT_EQ(rt_file_write_string(6, u"changed"), 0);
  HANDLE other = CreateFileW(wide(at("r.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(other, INVALID_HANDLE_VALUE);
  if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
  EXPECT_EQ(rt_file_read_line(6), u"keep");
  rt_file_close(6);
  EXPECT_EQ(read_bytes(dir / "r.txt"), "keep");
}

TEST_F(files, create_empties_existing_files) {
  write_bytes(dir / "old.txt", "old content");
  ASSERT_NE(rt_file_create(7, at("old.txt")), 0);
  rt_file_close(7);
  EXPECT_EQ(rt_file_size(at("old.txt")), 0);

  // A hidden file cannot be made anew with normal attributes; it is emptied in place.
  write_bytes(dir / "hidden.txt", "old content");
  SetFileAttributesW(wide(at("hidden.txt")).c_str(), FILE_ATTRIBUTE_HIDDEN);
  ASSERT_NE(rt_file_create(7, at("hidden.txt")), 0);
  rt_file_write_string(7, u"new");
  rt_file_close(7);
  EXPECT_EQ(read_bytes(dir / "hidden.txt"), "new");

  EXPECT_EQ(rt_file_create(7, at("no\\such\\folder.txt")), 0);
  EXPECT_EQ(rt_file_create(-2, at("bad_number.txt")), 0);
  EXPECT_FALSE(fs::exists(dir / "bad_number.txt"));
}

// Whether opening a read-only file for writing is refused, as Windows does. Wine run by the
// superuser maps the attribute to Unix permissions, which do not bind that user.
bool read_only_is_enforced(const temp_folder& dir) {
  const std::wstring name = wide(u16(dir / "probe-ro.txt"));
  write_bytes(dir / "probe-ro.txt", "x");
  SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY);
  HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(name.c_str());
  return h == INVALID_HANDLE_VALUE;
}

TEST_F(files, create_leaves_read_only_files_alone) {
  if (!read_only_is_enforced(dir)) GTEST_SKIP() << "this system lets the process write read-only files";
  write_bytes(dir / "ro.txt", "old content");
  SetFileAttributesW(wide(at("ro.txt")).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(rt_file_create(7, at("ro.txt")), 0);
  SetFileAttributesW(wide(at("ro.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(read_bytes(dir / "ro.txt"), "old content");
}

TEST_F(files, numbers_that_name_no_file_do_nothing) {
  EXPECT_EQ(rt_file_write_string(42, u"x"), 0);
  EXPECT_EQ(rt_file_read_line(42), u"");
  EXPECT_EQ(rt_file_at_end(42), 0);
  rt_file_close(42);
  rt_file_close(-1);
}

TEST_F(files, close_all_writes_out_every_file) {
  ASSERT_NE(rt_file_create(1, at("1.txt")), 0);
  ASSERT_NE(rt_file_create(2, at("2.txt")), 0);
  rt_file_write_string(1, u"eins");
  rt_file_write_string(2, u"zwei");
  rt_files_close_all();
  EXPECT_EQ(read_bytes(dir / "1.txt"), "eins");
  EXPECT_EQ(read_bytes(dir / "2.txt"), "zwei");
  EXPECT_EQ(rt_file_write_string(1, u"x"), 0);
}

// ---- rt_program_path ----

// Run as a copy of this program with QOR_PROGRAM_PATH_OUT set, it writes its path there and ends.
const bool child_run = [] {
  const std::u16string out = rt_env_get(u"QOR_PROGRAM_PATH_OUT");
  if (out.empty()) return false;
  const std::u16string path = rt_program_path();
  HANDLE h = CreateFileW(wide(out).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(h, path.data(), static_cast<DWORD>(path.size() * 2), &written, nullptr);
  CloseHandle(h);
  ExitProcess(0);
}();

std::u16string run_copy_at(const std::u16string& exe, const std::u16string& out) {
  SetEnvironmentVariableW(L"QOR_PROGRAM_PATH_OUT", wide(out).c_str());
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring command = L"\"" + wide(exe) + L"\"";
  const BOOL started = CreateProcessW(wide(exe).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableW(L"QOR_PROGRAM_PATH_OUT", nullptr);
  if (!started) return u"(not started: " + u16_of(std::to_wstring(GetLastError())) + u")";
  WaitForSingleObject(pi.hProcess, 30000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  const std::string bytes = read_bytes(fs::path(out));
  return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}

TEST(program_path, names_this_executable) {
  const std::u16string path = rt_program_path();
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.substr(1, 2), u":\\");
  EXPECT_GT(rt_file_size(path), 0);
  const std::u16string name = path.substr(path.find_last_of(u'\\') + 1);
  EXPECT_EQ(CompareStringOrdinal(reinterpret_cast<const wchar_t*>(name.c_str()), -1, L"test_files.exe", -1, TRUE), CSTR_EQUAL);
}

// Longer than the first buffer the layer tries, so the cut name must be noticed and asked again.
TEST(program_path, is_whole_when_long) {
  temp_folder dir;
  const std::u16string base = u16(dir.path);
  const std::u16string folder = base + u"\\" + std::u16string(245 - base.size(), u'p');
  ASSERT_TRUE(CreateDirectoryW(wide(folder).c_str(), nullptr)) << GetLastError();
  const std::u16string exe = folder + u"\\copy.exe";
  ASSERT_GT(exe.size(), 250u);
  ASSERT_TRUE(CopyFileW(wide(rt_program_path()).c_str(), wide(exe).c_str(), TRUE)) << GetLastError();
  EXPECT_EQ(run_copy_at(exe, u16(dir / "path.txt")), exe);
  DeleteFileW(wide(exe).c_str());
}

}  // namespace
