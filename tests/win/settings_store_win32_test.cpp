// The settings file on Windows when other programs hold it, when it is read-only, and when its
// folder or the file itself is missing.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "file_store.h"
#include "settings_file.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string bom = "\xEF\xBB\xBF";
const std::string stored = bom + "[S]\r\nk = stored\r\n";

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// The real back end, with the calls of a save counted and the pauses between retries noted.
struct save_log {
  int temp_creates = 0;
  int replaces = 0;
  std::vector<int> pauses;
};
save_log log_of_saves;

std::intptr_t logged_temp_create(const std::u16string& target, std::u16string& temp) {
  ++log_of_saves.temp_creates;
  return store_system_ops().temp_create(target, temp);
}
replace_result logged_replace(const std::u16string& temp, const std::u16string& target) {
  ++log_of_saves.replaces;
  return store_system_ops().replace(temp, target);
}
// A view of the file that another program lets go of at the first pause of a save.
const void* view_let_go_at_pause = nullptr;

void logged_pause(int ms) {
  log_of_saves.pauses.push_back(ms);
  if (view_let_go_at_pause != nullptr) UnmapViewOfFile(view_let_go_at_pause);
  view_let_go_at_pause = nullptr;
  store_system_ops().pause_ms(ms);
}

store_ops logged_ops() {
  store_ops ops = store_system_ops();
  ops.temp_create = logged_temp_create;
  ops.replace = logged_replace;
  ops.pause_ms = logged_pause;
  return ops;
}

struct settings_store_win32 : ::testing::Test {
  temp_folder dir;
  fs::path file = dir / "QOR.dat";
  std::wstring name = wide(u16(file));
  store_ops ops = logged_ops();

  void SetUp() override {
    log_of_saves = {};
    rt_settings_start();
    rt_settings_use_store(&ops);
  }
  void TearDown() override {
    rt_settings_end();
    rt_settings_use_store(nullptr);
    SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
  }

  HANDLE hold(DWORD access, DWORD share) const {
    return CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  void change_and_close() {
    rt_settings_select_group(u"S");
    rt_settings_write_string(u"k", u"changed");
    rt_settings_close();
  }
};

TEST_F(settings_store_win32, while_open_others_may_read_but_not_write) {
  write_bytes(file, stored);
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  HANDLE writer = hold(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  const DWORD error = GetLastError();
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  // A reader must share writing, since the service holds the file with write access.
  HANDLE reader = hold(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  char buffer[64] = {};
  DWORD got = 0;
  EXPECT_TRUE(ReadFile(reader, buffer, sizeof buffer, &got, nullptr));
  EXPECT_EQ(std::string(buffer, got), stored);
  CloseHandle(reader);

  change_and_close();
  EXPECT_NE(read_bytes(file).find("k = changed"), std::string::npos);
  writer = hold(GENERIC_WRITE, 0);  // released at close
  EXPECT_NE(writer, INVALID_HANDLE_VALUE);
  CloseHandle(writer);
}

TEST_F(settings_store_win32, a_file_others_read_is_opened_for_reading_only) {
  write_bytes(file, stored);
  HANDLE other = hold(GENERIC_READ, FILE_SHARE_READ);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  std::string bytes;
  store_file f = store_system_ops().open_and_read(u16(file), bytes);
  EXPECT_EQ(f.mode, store_mode::read_only);
  EXPECT_EQ(bytes, stored);
  store_system_ops().release(f);
  CloseHandle(other);
}

// Held by a reader, the file cannot be replaced: the save waits a little, then drops the changes.
TEST_F(settings_store_win32, a_file_others_read_is_read_and_kept) {
  for (DWORD share : {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
    SCOPED_TRACE(testing::Message() << "share " << share);
    log_of_saves = {};
    write_bytes(file, stored);
    HANDLE other = hold(GENERIC_READ, share);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u""), u"stored");
    change_and_close();
    EXPECT_EQ(log_of_saves.pauses, (std::vector<int>{10, 20, 40, 80, 160}));
    EXPECT_EQ(log_of_saves.replaces, 6);
    CloseHandle(other);
    EXPECT_EQ(read_bytes(file), stored);
    EXPECT_EQ(dir.entry_count(), 1u);
  }
}

// A program that only maps the file (its handle closed already) bars the replace just as an open
// handle does, but leaves nothing that tells it from a refusal: the save waits all the same, and
// goes through once the program lets go. The same holds for a scanner that closes its handle
// between the failed replace and any look at the file.
TEST_F(settings_store_win32, a_file_mapped_by_another_program_is_replaced_once_it_lets_go) {
  write_bytes(file, stored);
  HANDLE other = hold(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  HANDLE mapping = CreateFileMappingW(other, nullptr, PAGE_READONLY, 0, 0, nullptr);
  ASSERT_NE(mapping, nullptr);
  view_let_go_at_pause = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  ASSERT_NE(view_let_go_at_pause, nullptr);
  CloseHandle(mapping);
  CloseHandle(other);
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  change_and_close();
  EXPECT_EQ(log_of_saves.pauses, (std::vector<int>{10}));
  EXPECT_EQ(log_of_saves.replaces, 2);
  EXPECT_NE(read_bytes(file).find("k = changed"), std::string::npos);
  EXPECT_EQ(dir.entry_count(), 1u);
  if (view_let_go_at_pause != nullptr) UnmapViewOfFile(view_let_go_at_pause);
  view_let_go_at_pause = nullptr;
}

TEST_F(settings_store_win32, a_file_held_exclusively_reads_empty_and_is_never_replaced) {
  write_bytes(file, stored);
  HANDLE other = hold(GENERIC_READ, 0);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  std::string bytes;
  EXPECT_EQ(store_system_ops().open_and_read(u16(file), bytes).mode, store_mode::unopenable);

  EXPECT_EQ(rt_settings_open(u16(file), 2), 0);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u"default"), u"default");
  change_and_close();
  EXPECT_EQ(log_of_saves.temp_creates, 0);
  CloseHandle(other);
  EXPECT_EQ(read_bytes(file), stored);
  EXPECT_EQ(dir.entry_count(), 1u);
}

TEST_F(settings_store_win32, a_read_only_file_is_opened_for_reading_only) {
  write_bytes(file, stored);
  ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
  HANDLE probe = hold(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    // Wine run by the superuser: the attribute is a Unix permission, which does not bind that user.
    GTEST_SKIP() << "this system lets the process write read-only files";
  }
  std::string bytes;
  store_file f = store_system_ops().open_and_read(u16(file), bytes);
  EXPECT_EQ(f.mode, store_mode::read_only);
  EXPECT_EQ(bytes, stored);
  store_system_ops().release(f);
}

// Refused by the back end itself, whether or not the system would let the file be replaced.
TEST_F(settings_store_win32, a_read_only_file_is_read_and_kept) {
  write_bytes(file, stored);
  ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_EQ(rt_settings_open(u16(file), 2), 1);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u""), u"stored");
  change_and_close();
  EXPECT_EQ(log_of_saves.replaces, 1);  // refused at once, not retried
  EXPECT_TRUE(log_of_saves.pauses.empty());
  EXPECT_EQ(read_bytes(file), stored);
  EXPECT_EQ(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_READONLY, static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(dir.entry_count(), 1u);
}

TEST_F(settings_store_win32, a_missing_folder_is_not_created) {
  const fs::path missing = dir / "Public" / "Data" / "System" / "QOR.dat";
  EXPECT_EQ(rt_settings_open(u16(missing), 2), 0);
  change_and_close();
  EXPECT_EQ(dir.entry_count(), 0u);
}

TEST_F(settings_store_win32, a_missing_file_is_created_at_close) {
  EXPECT_EQ(rt_settings_open(u16(file), 2), 0);
  change_and_close();
  const std::string bytes = read_bytes(file);
  EXPECT_EQ(bytes.rfind(bom, 0), 0u);
  EXPECT_NE(bytes.find("k = changed"), std::string::npos);
  EXPECT_EQ(dir.entry_count(), 1u);
}

// The buffer of the last read passed back in: a file of several pieces that still holds it is
// reported the same and left as it was; one byte other in any piece, or a byte more, is read in.
TEST_F(settings_store_win32, the_last_read_passed_back_is_compared_piece_by_piece) {
  std::string content((std::size_t{3} << 20) + 17, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 13 + i / 4099) & 0xFF);
  const std::size_t positions[] = {0, (std::size_t{1} << 20) - 1, std::size_t{1} << 20, content.size() - 1};
  for (const std::size_t at : positions) {
    std::string other = content;
    other[at] = static_cast<char>(other[at] ^ 0x20);
    for (const std::string* on_disk : {&content, &other}) {
      write_bytes(file, *on_disk);
      std::string bytes = content;
      store_file f = store_system_ops().open_and_read(u16(file), bytes);
      EXPECT_EQ(f.mode, store_mode::read_write) << at;
      EXPECT_EQ(f.same_as_given, on_disk == &content) << at;
      EXPECT_TRUE(bytes == *on_disk) << at;
      store_system_ops().release(f);
    }
  }
  write_bytes(file, content + "x");
  std::string bytes = content;
  store_file f = store_system_ops().open_and_read(u16(file), bytes);
  EXPECT_FALSE(f.same_as_given);
  EXPECT_TRUE(bytes == content + "x");
  store_system_ops().release(f);
}

}  // namespace
