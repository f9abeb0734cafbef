// The administrator check in this process, with a stand-in "net" (built into a folder beside this
// test, put first on the search path) that answers as an administrator or as a plain user and
// records each start. Every case runs the check as start-up does, from USERNAME and TEMP, with a
// temporary folder of its own.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "child_process.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "admin_check.h"
#include "launcher_state.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

const char planted_bat[] = "@echo off\r\nnet user geplant\r\n";

fs::path own_folder() {
  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, 32768);
  return fs::path(std::wstring(self, n)).parent_path();
}

std::optional<std::wstring> env(const wchar_t* name) {
  wchar_t value[32768];
  SetLastError(0);
  const DWORD n = GetEnvironmentVariableW(name, value, 32768);
  if (n == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  return std::wstring(value, n);
}

void set_env(const wchar_t* name, const std::optional<std::wstring>& value) {
  SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
}

void make_writable(const fs::path& file) { SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL); }

struct admin_check_run : ::testing::Test {
  static constexpr const wchar_t* touched[] = {L"USERNAME", L"TEMP", L"PATH", L"QOR_NET_ANSWER", L"QOR_RECORD_DIR",
                                               L"QOR_NET_TRY_CHANGE"};
  std::vector<std::optional<std::wstring>> saved;
  temp_folder temp;     // the check's TEMP
  temp_folder records;  // where the stand-in writes down its starts
  fs::path bat = temp / "AdminCheck.bat";
  fs::path dat = temp / "AdminCheck.dat";

  void SetUp() override {
    for (const wchar_t* name : touched) saved.push_back(env(name));
    const fs::path net_folder = own_folder() / "admin_check_net";
    ASSERT_TRUE(fs::exists(net_folder / "net.exe"));
    set_env(L"PATH", net_folder.wstring() + L";" + saved[2].value_or(L""));
    set_env(L"TEMP", temp.path.wstring());
    set_env(L"QOR_RECORD_DIR", records.path.wstring());
    program = {};
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved.size(); ++i) set_env(touched[i], saved[i]);
    make_writable(bat);
    make_writable(dat);
    program = {};
  }

  // Runs the check as start-up does and returns its result.
  int check(const std::optional<std::wstring>& user, const wchar_t* answer) {
    set_env(L"USERNAME", user);
    set_env(L"QOR_NET_ANSWER", std::wstring(answer));
    program.user_is_admin = 7;
    admin_check();
    return program.user_is_admin;
  }

  // The stand-in's records: every line, and the command lines of its starts.
  std::vector<std::wstring> record_lines() const {
    const std::string bytes = read_bytes(records / "net.exe.txt");
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    std::vector<std::wstring> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(L'\n', at)) != std::wstring::npos; at = end + 1)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }
  std::vector<std::wstring> net_starts() const {
    std::vector<std::wstring> starts;
    for (const std::wstring& line : record_lines())
      if (line.rfind(L"start|", 0) == 0) starts.push_back(line.substr(6, line.find(L'|', 6) - 6));
    return starts;
  }
};

TEST_F(admin_check_run, the_answer_of_net_user_decides) {
  struct row {
    const char* what;
    std::optional<std::wstring> user;
    const wchar_t* answer;  // of the stand-in: "admin" or a plain user's
    int expected;
    bool asked;  // the stand-in ran, asked about exactly this user
  };
  const row rows[] = {
      {"member of the administrators group", L"anna", L"admin", 1, true},
      {"plain user", L"bert", L"user", 0, true},
      {"an account named Admin counts whatever its groups", L"Admin", L"user", 1, true},
      {"blank and ampersand stay inside the quoted name", L"Anna & Bert", L"user", 0, true},
      {"a name beyond ASCII", L"J\u00FCrgen", L"admin", 1, true},
      {"quotation mark: nothing runs", L"an\"na", L"admin", 0, false},
      {"percent sign: nothing runs", L"%PATH%", L"admin", 0, false},
      {"a lone percent sign: nothing runs", L"100%", L"admin", 0, false},
      {"line break: nothing runs", L"anna\r\nAdministrator", L"admin", 0, false},
      {"tab: nothing runs", L"an\tna", L"admin", 0, false},
      {"USERNAME not set: nobody to ask about", std::nullopt, L"admin", 0, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fs::remove(records / "net.exe.txt");
    EXPECT_EQ(check(r.user, r.answer), r.expected);
    const std::vector<std::wstring> starts = net_starts();
    ASSERT_EQ(starts.size(), r.asked ? 1u : 0u);
    if (r.asked) {
      const std::vector<std::wstring> args = arguments_of(starts[0]);
      ASSERT_GE(args.size(), 3u) << starts[0];
      EXPECT_EQ(_wcsicmp(args[1].c_str(), L"user"), 0);
      EXPECT_EQ(args[2], *r.user);
      EXPECT_EQ(args.size(), 3u) << "the empty second argument adds nothing";
    }
    EXPECT_FALSE(fs::exists(bat));
    EXPECT_FALSE(fs::exists(dat));
  }
}

TEST_F(admin_check_run, a_temporary_folder_that_cannot_take_the_files_gives_0) {
  write_bytes(temp / "eine Datei", "kein Ordner");
  fs::create_directory(temp / "100%voll");
  struct row {
    const char* what;
    fs::path folder;
  };
  const row rows[] = {
      {"missing folder", temp / "fehlt"},
      {"a file, not a folder", temp / "eine Datei"},
      {"a percent sign in the path would be expanded", temp / "100%voll"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    set_env(L"TEMP", r.folder.wstring());
    EXPECT_EQ(check(L"anna", L"admin"), 0);
    EXPECT_TRUE(net_starts().empty());
  }
  EXPECT_TRUE(fs::is_empty(temp / "100%voll")) << "both files are deleted";
}

// Without TEMP the two files lie in the root folder of the current drive: the check works there
// when that folder can be written, else its result is 0.
TEST_F(admin_check_run, without_temp_the_root_folder_of_the_current_drive) {
  wchar_t before[32768];
  GetCurrentDirectoryW(32768, before);
  ASSERT_TRUE(SetCurrentDirectoryW(temp.path.c_str()));
  const fs::path root = temp.path.root_path();
  const fs::path probe = root / "qor-admin-check-probe";
  HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  const bool root_writable = h != INVALID_HANDLE_VALUE;
  if (root_writable) CloseHandle(h);
  set_env(L"TEMP", std::nullopt);
  EXPECT_EQ(check(L"anna", L"admin"), root_writable ? 1 : 0);
  EXPECT_EQ(net_starts().size(), root_writable ? 1u : 0u);
  EXPECT_FALSE(fs::exists(root / "AdminCheck.bat"));
  EXPECT_FALSE(fs::exists(root / "AdminCheck.dat"));
  SetCurrentDirectoryW(before);
}

enum class planted { none, replaceable, read_only, held };

// Plants the file; for held, returns the handle of "another program" that holds it open, letting
// others only read.
HANDLE plant(const fs::path& file, const char* bytes, planted how) {
  if (how == planted::none) return INVALID_HANDLE_VALUE;
  write_bytes(file, bytes);
  if (how == planted::read_only) SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  if (how != planted::held) return INVALID_HANDLE_VALUE;
  return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

// What the system keeps this process from doing to a read-only file: writing it, deleting it (Wine
// running as the Unix superuser lets it write one, but not delete it).
struct read_only_kept {
  bool from_writing = false;
  bool from_deleting = false;
};
read_only_kept read_only_probe(const fs::path& folder) {
  const fs::path probe = folder / "read-only probe";
  write_bytes(probe, "x");
  SetFileAttributesW(probe.c_str(), FILE_ATTRIBUTE_READONLY);
  read_only_kept kept;
  HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  kept.from_writing = h == INVALID_HANDLE_VALUE;
  if (!kept.from_writing) CloseHandle(h);
  kept.from_deleting = DeleteFileW(probe.c_str()) == 0;
  make_writable(probe);
  fs::remove(probe);
  return kept;
}

// Only the batch file that the check wrote is run, and no answer that it did not get is read.
TEST_F(admin_check_run, files_it_cannot_replace_are_never_run_or_read) {
  struct row {
    const char* what;
    planted bat_file;  // planted: a batch file that would ask about "geplant"
    planted dat_file;  // planted: an administrator's answer
    const wchar_t* answer;
  };
  const row rows[] = {
      {"read-only batch file", planted::read_only, planted::none, L"admin"},
      {"batch file held open by another program", planted::held, planted::none, L"admin"},
      {"read-only answer of an earlier check", planted::none, planted::read_only, L"user"},
      {"answer of an earlier check held open", planted::none, planted::held, L"user"},
      {"a batch file that can be replaced is", planted::replaceable, planted::none, L"admin"},
      {"an old answer that can be replaced is", planted::none, planted::replaceable, L"user"},
  };
  // The batch file is replaced by writing it, the old answer by deleting it.
  const read_only_kept kept = read_only_probe(temp.path);
  if (!kept.from_writing || !kept.from_deleting)
    std::printf("note: read-only files can be %s here; those rows expect them replaced\n",
                kept.from_writing ? "deleted" : "written");
  auto bat_stays = [&](planted how) { return how == planted::held || (how == planted::read_only && kept.from_writing); };
  auto dat_stays = [&](planted how) {
    return how == planted::held || (how == planted::read_only && kept.from_deleting);
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fs::remove(records / "net.exe.txt");
    HANDLE held_bat = plant(bat, planted_bat, r.bat_file);
    HANDLE held_dat = plant(dat, "Lokale Gruppenmitgliedschaften       *Administratoren\r\n", r.dat_file);
    ASSERT_EQ(held_bat != INVALID_HANDLE_VALUE || held_dat != INVALID_HANDLE_VALUE,
              r.bat_file == planted::held || r.dat_file == planted::held);
    const bool refused = bat_stays(r.bat_file) || dat_stays(r.dat_file);

    EXPECT_EQ(check(L"anna", r.answer), refused ? 0 : (std::wstring(r.answer) == L"admin" ? 1 : 0));
    const std::vector<std::wstring> starts = net_starts();
    ASSERT_EQ(starts.size(), refused ? 0u : 1u);
    if (!refused) {
      EXPECT_EQ(arguments_of(starts[0]).at(2), L"anna") << "the planted batch file did not run";
    }
    if (bat_stays(r.bat_file)) {
      EXPECT_EQ(read_bytes(bat), planted_bat);
    }

    for (HANDLE h : {held_bat, held_dat})
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    make_writable(bat);
    make_writable(dat);
    fs::remove(bat);
    fs::remove(dat);
  }
}

// From the write to the end of the run nobody can change or delete the batch file: "net" itself,
// started by it, tries both.
TEST_F(admin_check_run, the_batch_file_cannot_be_changed_while_it_runs) {
  set_env(L"QOR_NET_TRY_CHANGE", bat.wstring());
  EXPECT_EQ(check(L"anna", L"admin"), 1);
  const std::vector<std::wstring> lines = record_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], L"change|0|0");
  EXPECT_FALSE(fs::exists(bat));
}

}  // namespace
