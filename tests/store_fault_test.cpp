// Saving the settings file must never lose or corrupt it: whatever step of a save fails, the file
// is afterwards either exactly the old one or exactly the new one, and no temporary file is left.
// Runs on the back end of the build (POSIX natively, Win32 under Wine) with faults put in between.
#include <gtest/gtest.h>

#include <vector>

#include "file_store.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// ---- A back end that fails on purpose ----

struct fault_plan {
  int fail_from = 0;        // the call (counting every call that can fail) that fails first; 0: none
  int fail_count = 1;       // how many calls fail from there; -1: all of them
  replace_result replace_answer = replace_result::failed;
  bool replace_only = false;  // count only replace calls
  int calls = 0;
  int faults = 0;
  int replace_calls = 0;
  std::vector<int> pauses;
};

fault_plan plan;

bool fault_now(bool is_replace) {
  if (plan.replace_only && !is_replace) return false;
  ++plan.calls;
  if (plan.fail_from == 0 || plan.calls < plan.fail_from) return false;
  if (plan.fail_count >= 0 && plan.faults >= plan.fail_count) return false;
  ++plan.faults;
  return true;
}

const store_ops& real() { return store_system_ops(); }

std::intptr_t faulty_temp_create(const std::u16string& target, std::u16string& temp_path) {
  if (fault_now(false)) return 0;
  return real().temp_create(target, temp_path);
}

bool faulty_temp_write(std::intptr_t handle, const char* data, std::size_t size) {
  if (fault_now(false)) {
    real().temp_write(handle, data, size / 2);  // a write that stopped halfway, as on a full disk
    return false;
  }
  return real().temp_write(handle, data, size);
}

bool faulty_temp_flush(std::intptr_t handle) { return !fault_now(false) && real().temp_flush(handle); }

bool faulty_temp_close(std::intptr_t handle) {
  const bool fail = fault_now(false);
  const bool closed = real().temp_close(handle);  // the handle is gone either way
  return closed && !fail;
}

replace_result faulty_replace(const std::u16string& temp, const std::u16string& target) {
  ++plan.replace_calls;
  if (fault_now(true)) return plan.replace_answer;
  return real().replace(temp, target);
}

store_file faulty_open(const std::u16string& path, std::string& bytes) { return real().open_and_read(path, bytes); }
void faulty_release(store_file& file) { real().release(file); }
void faulty_remove(const std::u16string& temp) { real().temp_remove(temp); }
void record_pause(int ms) { plan.pauses.push_back(ms); }  // the test need not really wait

const store_ops faulty = {faulty_open,      faulty_release, faulty_temp_create, faulty_temp_write, faulty_temp_flush,
                          faulty_temp_close, faulty_replace, faulty_remove,      record_pause};

// More than three chunks of a save, with a short last one; every byte value, zero bytes included.
std::string big_content() {
  std::string bytes(3 * 64 * 1024 + 1000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

struct store_fault : ::testing::Test {
  temp_folder dir;
  fs::path target = dir / "QOR.dat";
  const std::string old_content = "\xEF\xBB\xBF[S]\r\nk = old\r\n";
  const std::string new_content = big_content();

  void SetUp() override { plan = {}; }

  // Only the target (when there is one) is in the folder.
  void expect_nothing_left(bool target_exists) {
    EXPECT_EQ(dir.entry_count(), target_exists ? 1u : 0u);
    EXPECT_EQ(fs::exists(target), target_exists);
  }
};

// Fails the k-th fallible call of a save, for every k until a save runs without a fault, once and
// from there on, over an existing file and where there is none yet.
TEST_F(store_fault, a_failed_step_leaves_the_old_file_or_none) {
  for (bool existed : {true, false}) {
    for (int fail_count : {1, -1}) {
      for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "existed " << existed << ", count " << fail_count << ", call " << k);
        if (existed) write_bytes(target, old_content);
        else fs::remove(target);
        plan = {};
        plan.fail_from = k;
        plan.fail_count = fail_count;
        const bool saved = store_save(faulty, u16(target), new_content);
        if (plan.faults == 0) {
          // k is past the last call: the save ran whole.
          EXPECT_TRUE(saved);
          EXPECT_EQ(read_bytes(target), new_content);
          expect_nothing_left(true);
          EXPECT_GE(k, 7);  // create, four writes, flush, close, replace
          break;
        }
        EXPECT_FALSE(saved);
        if (existed) {
          EXPECT_EQ(read_bytes(target), old_content);
        }
        expect_nothing_left(existed);
        ASSERT_LT(k, 100);
      }
    }
  }
}

TEST_F(store_fault, a_busy_file_is_retried_with_a_bounded_back_off) {
  struct busy_case {
    int busy_times;
    bool saved;
    std::vector<int> pauses;
  };
  const busy_case cases[] = {
      {1, true, {10}},
      {5, true, {10, 20, 40, 80, 160}},
      {6, false, {10, 20, 40, 80, 160}},
      {-1, false, {10, 20, 40, 80, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "busy " << c.busy_times);
    write_bytes(target, old_content);
    plan = {};
    plan.replace_only = true;
    plan.replace_answer = replace_result::busy;
    plan.fail_from = 1;
    plan.fail_count = c.busy_times;
    EXPECT_EQ(store_save(faulty, u16(target), new_content), c.saved);
    EXPECT_EQ(plan.pauses, c.pauses);
    EXPECT_EQ(plan.replace_calls, static_cast<int>(c.pauses.size()) + 1);
    EXPECT_EQ(read_bytes(target), c.saved ? new_content : old_content);
    expect_nothing_left(true);
  }
}

TEST_F(store_fault, a_refused_replace_is_not_retried) {
  write_bytes(target, old_content);
  plan.replace_only = true;
  plan.replace_answer = replace_result::failed;
  plan.fail_from = 1;
  EXPECT_FALSE(store_save(faulty, u16(target), new_content));
  EXPECT_EQ(plan.replace_calls, 1);
  EXPECT_TRUE(plan.pauses.empty());
  EXPECT_EQ(read_bytes(target), old_content);
  expect_nothing_left(true);
}

// Through the service: a save that fails drops the changes, keeps the file as it was and says so
// at close; a close that had nothing to write, or wrote, says it is done.
TEST_F(store_fault, the_service_drops_changes_it_could_not_save) {
  rt_settings_start();
  rt_settings_use_store(&faulty);
  for (int k = 1;; ++k) {
    SCOPED_TRACE(testing::Message() << "call " << k);
    write_bytes(target, old_content);
    plan = {};
    plan.fail_from = k;
    plan.fail_count = -1;
    ASSERT_EQ(rt_settings_open(u16(target), 2), 1);
    rt_settings_select_group(u"S");
    rt_settings_write_string(u"k", u"new");
    const int closed = rt_settings_close();
    if (plan.faults == 0) {
      EXPECT_EQ(closed, 1);
      EXPECT_NE(read_bytes(target), old_content);
      break;
    }
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(read_bytes(target), old_content);
    // Nor does the next open find the change that was not written.
    ASSERT_EQ(rt_settings_open(u16(target), 2), 1);
    rt_settings_select_group(u"S");
    EXPECT_EQ(rt_settings_read_string(u"k", u""), u"old");
    rt_settings_close();
    expect_nothing_left(true);
    ASSERT_LT(k, 100);
  }
  plan = {};
  plan.fail_from = 1;
  plan.fail_count = -1;
  ASSERT_EQ(rt_settings_open(u16(target), 2), 1);
  rt_settings_select_group(u"S");
  EXPECT_EQ(rt_settings_read_string(u"k", u""), u"new");
  EXPECT_EQ(rt_settings_close(), 1) << "nothing changed: nothing to write, however the back end fails";
  EXPECT_EQ(rt_settings_close(), 1) << "no file open";
  // A folder that does not exist cannot take the file.
  ASSERT_EQ(rt_settings_open(u16(dir / "no such folder" / "QOR.dat"), 2), 0);
  rt_settings_write_string(u"k", u"v");
  EXPECT_EQ(rt_settings_close(), 0);
  rt_settings_end();
  rt_settings_use_store(nullptr);
}

// ---- The back end itself ----

struct store_system : ::testing::Test {
  temp_folder dir;
  fs::path target = dir / "QOR.dat";
  const store_ops& ops = store_system_ops();
};

TEST_F(store_system, reads_the_whole_file_and_holds_it) {
  const std::string content = big_content();
  write_bytes(target, content);
  std::string bytes = "left over";
  store_file file = ops.open_and_read(u16(target), bytes);
  EXPECT_EQ(file.mode, store_mode::read_write);
  EXPECT_NE(file.handle, 0);
  EXPECT_EQ(bytes, content);
  ops.release(file);
  EXPECT_EQ(file.handle, 0);

  write_bytes(target, "");
  file = ops.open_and_read(u16(target), bytes);
  EXPECT_EQ(file.mode, store_mode::read_write);
  EXPECT_EQ(bytes, "");
  ops.release(file);
}

// The buffer of an earlier read is passed back in: whatever it held, only the file comes out.
TEST_F(store_system, a_reused_buffer_holds_exactly_the_file_after_the_read) {
  const std::string content = big_content();
  write_bytes(target, content);
  std::string one_byte_changed = content;
  one_byte_changed[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 1);
  const struct {
    const char* name;
    std::string before;
  } cases[] = {{"the same bytes", content},
               {"one byte other, same size", one_byte_changed},
               {"longer", content + content},
               {"shorter", content.substr(0, 100)},
               {"empty", ""}};
  for (const auto& c : cases) {
    std::string bytes = c.before;
    store_file file = ops.open_and_read(u16(target), bytes);
    EXPECT_EQ(file.mode, store_mode::read_write) << c.name;
    EXPECT_TRUE(bytes == content) << c.name;
    // A back end may compare instead of read over, but never says "the same" for other bytes.
    EXPECT_TRUE(!file.same_as_given || c.before == content) << c.name;
    ops.release(file);
  }
}

TEST_F(store_system, a_missing_file_or_a_folder_reads_as_missing) {
  std::string bytes = "x";
  EXPECT_EQ(ops.open_and_read(u16(target), bytes).mode, store_mode::missing);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ops.open_and_read(u16(dir / "no" / "QOR.dat"), bytes).mode, store_mode::missing);
  EXPECT_EQ(ops.open_and_read(u"", bytes).mode, store_mode::missing);
  fs::create_directory(target);
  const store_file file = ops.open_and_read(u16(target), bytes);
  EXPECT_EQ(file.mode, store_mode::missing);
  EXPECT_EQ(file.handle, 0);
}

TEST_F(store_system, saves_create_and_replace) {
  EXPECT_TRUE(store_save(ops, u16(target), "first"));
  EXPECT_EQ(read_bytes(target), "first");
  EXPECT_TRUE(store_save(ops, u16(target), big_content()));
  EXPECT_EQ(read_bytes(target), big_content());
  EXPECT_TRUE(store_save(ops, u16(target), ""));
  EXPECT_EQ(read_bytes(target), "");
  EXPECT_EQ(dir.entry_count(), 1u);
}

TEST_F(store_system, saves_that_cannot_be_done_change_nothing) {
  // The folder is not there: nothing is created.
  EXPECT_FALSE(store_save(ops, u16(dir / "no" / "QOR.dat"), "new"));
  EXPECT_FALSE(fs::exists(dir / "no"));

  // A folder in the file's place stays a folder.
  fs::create_directory(target);
  EXPECT_FALSE(store_save(ops, u16(target), "new"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(dir.entry_count(), 1u);
  fs::remove(target);

  // A read-only file is not replaced.
  write_bytes(target, "old");
  fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
  EXPECT_FALSE(store_save(ops, u16(target), "new"));
  EXPECT_EQ(read_bytes(target), "old");
  EXPECT_EQ(dir.entry_count(), 1u);
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(store_system, temporary_files_are_new_and_beside_the_target) {
  std::u16string first;
  std::u16string second;
  const std::intptr_t a = ops.temp_create(u16(target), first);
  const std::intptr_t b = ops.temp_create(u16(target), second);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::path(first).parent_path(), dir.path);
  EXPECT_EQ(fs::path(first).filename().u16string().rfind(u"QOR.dat.", 0), 0u);
  EXPECT_TRUE(ops.temp_write(a, "abc", 3));
  EXPECT_TRUE(ops.temp_flush(a));
  EXPECT_TRUE(ops.temp_close(a));
  EXPECT_TRUE(ops.temp_close(b));
  EXPECT_EQ(read_bytes(fs::path(first)), "abc");
  ops.temp_remove(first);
  ops.temp_remove(second);
  EXPECT_EQ(dir.entry_count(), 0u);
}

}  // namespace
