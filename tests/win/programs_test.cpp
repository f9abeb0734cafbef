// Program start on Windows, with the helper record_args.exe (built beside this test) as the program:
// it writes down its command line, current folder, show state and console, then ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "programs.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

fs::path own_folder() {
  wchar_t path[32768];
  const DWORD n = GetModuleFileNameW(nullptr, path, 32768);
  return fs::path(std::wstring(path, n)).parent_path();
}

struct start_record {
  std::wstring command_line;
  std::wstring folder;
  bool show_given = false;  // STARTF_USESHOWWINDOW
  int show = -1;
  bool console = false;
  bool console_visible = false;
};

std::vector<std::wstring> lines_of(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find(L'\n', at)) != std::wstring::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

bool parse_record(const fs::path& file, start_record& record) {
  const std::string bytes = read_bytes(file);
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  const auto lines = lines_of(text);
  if (lines.size() != 6) return false;
  record.command_line = lines[0];
  record.folder = lines[1];
  record.show_given = lines[2] == L"1";
  record.show = std::stoi(lines[3]);
  record.console = lines[4] == L"1";
  record.console_visible = lines[5] == L"1";
  return true;
}

// For starts that do not wait: the helper's record, once it is there (a minute at most).
// The helper's record once it is there whole: the file can exist before its writer is done.
bool await_record(const fs::path& file, start_record& record) {
  for (int i = 0; i < 6000; ++i) {
    if (fs::exists(file) && parse_record(file, record)) return true;
    Sleep(10);
  }
  return false;
}

std::wstring current_folder() {
  wchar_t path[32768];
  const DWORD n = GetCurrentDirectoryW(32768, path);
  return std::wstring(path, n);
}

// The handles this process holds, counted by trying every handle value (GetProcessHandleCount
// always answers 0 under Wine). A test process holds far fewer than 16384.
int open_handles() {
  int count = 0;
  DWORD flags = 0;
  for (std::uintptr_t value = 4; value < 65536; value += 4) {
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
  }
  return count;
}

std::wstring without_trailing_backslash(std::wstring path) {
  if (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}

struct programs : ::testing::Test {
  temp_folder dir;
  fs::path record_file = dir / "record.txt";
  std::u16string helper = u16(own_folder() / "record_args.exe");

  void SetUp() override {
    ASSERT_TRUE(fs::exists(fs::path(helper))) << "record_args.exe is built beside the test";
    SetEnvironmentVariableW(L"QOR_RECORD_FILE", record_file.wstring().c_str());
    SetEnvironmentVariableW(L"QOR_RECORD_DELAY_MS", nullptr);
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"QOR_RECORD_FILE", nullptr);
    SetEnvironmentVariableW(L"QOR_RECORD_DELAY_MS", nullptr);
  }

  // Runs with the wait flag set, so the record is complete when the call returns.
  start_record run_waiting(const std::u16string& program, const std::u16string& parameters,
                           const std::u16string& folder, int flags) {
    fs::remove(record_file);
    start_record record;
    EXPECT_EQ(rt_program_run(program, parameters, folder, flags | rt_program_wait), 1);
    EXPECT_TRUE(parse_record(record_file, record)) << "the program had not ended when the call returned";
    return record;
  }
};

// ---- Direct start ----

TEST_F(programs, command_line_and_working_folder) {
  fs::create_directory(dir / "work");
  fs::create_directory(dir / "with space");
  // The program's path with a blank: unquoted, the system would look for "...\with.exe" first.
  const std::u16string spaced = u16(dir / "with space" / "record args.exe");
  ASSERT_TRUE(CopyFileW(wide(helper).c_str(), wide(spaced).c_str(), FALSE));
  const std::u16string work = u16(dir / "work");

  struct start_case {
    std::u16string program, parameters, folder;
    std::u16string command_line;
    std::wstring folder_seen;  // empty: the folder of this test
  };
  const start_case cases[] = {
      {helper, u"", u"", u"\"" + helper + u"\"", L""},
      {helper, u"eins \"zwei drei\" ä", u"", u"\"" + helper + u"\" eins \"zwei drei\" ä", L""},
      {u"\"" + helper + u"\"", u"-x", u"", u"\"" + helper + u"\" -x", L""},
      {u"\"" + helper + u"\"", u"", u"", u"\"" + helper + u"\"", L""},
      {helper, u"", work, u"\"" + helper + u"\"", wide(work)},
      {helper, u"p", work + u"\\", u"\"" + helper + u"\" p", wide(work)},
      {spaced, u"a b", u"", u"\"" + spaced + u"\" a b", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(wide(c.program + u" | " + c.parameters + u" | " + c.folder)));
    const start_record record = run_waiting(c.program, c.parameters, c.folder, 0);
    EXPECT_EQ(record.command_line, wide(c.command_line));
    EXPECT_EQ(without_trailing_backslash(record.folder), c.folder_seen.empty() ? current_folder() : c.folder_seen);
    EXPECT_FALSE(record.show_given);
  }
}

TEST_F(programs, start_without_waiting) {
  // The call returns at once; the program runs to its end on its own.
  ASSERT_EQ(rt_program_run(helper, u"frei", u"", 0), 1);
  start_record record;
  ASSERT_TRUE(await_record(record_file, record));
  EXPECT_EQ(record.command_line, L"\"" + wide(helper) + L"\" frei");
}

TEST_F(programs, hidden_and_waiting) {
  // The helper writes its record only after this pause: if the call had not waited for its end,
  // the record would not be there yet when it returned.
  SetEnvironmentVariableW(L"QOR_RECORD_DELAY_MS", L"300");
  const start_record hidden = run_waiting(helper, u"", u"", rt_program_wait | rt_program_hidden);
  EXPECT_TRUE(hidden.show_given);
  EXPECT_EQ(hidden.show, SW_HIDE);
  EXPECT_FALSE(hidden.console_visible) << "a hidden start shows no console window";
}

// As the administrator check runs its batch file: hidden, waiting, output redirected by the command
// interpreter, which a batch file is run through.
TEST_F(programs, hidden_batch_file_with_redirection) {
  const fs::path batch = dir / "Check.bat";
  const fs::path output = dir / "Check.dat";
  write_bytes(batch, "@echo Erstes %1\r\n@echo Zweites [%2]\r\n");
  const std::u16string parameters = u"\"Benutzer\" > \"" + u16(output) + u"\"";
  ASSERT_EQ(rt_program_run(u16(batch), parameters, u"", rt_program_wait | rt_program_hidden), 1);
  EXPECT_EQ(read_bytes(output), "Erstes \"Benutzer\"\r\nZweites []\r\n");
}

TEST_F(programs, missing_program_fails) {
  EXPECT_EQ(rt_program_run(u16(dir / "none.exe"), u"", u"", 0), 0);
  EXPECT_EQ(rt_program_run(u16(dir / "no folder" / "none.exe"), u"x", u"", rt_program_wait), 0);
  EXPECT_EQ(rt_program_run(u"", u"", u"", 0), 0);
  EXPECT_FALSE(fs::exists(record_file));
}

// Every start closes the handles it got: the process holds no more handles after many starts.
TEST_F(programs, handles_are_closed) {
  const std::u16string missing = u16(dir / "none.exe");
  auto start_all = [&] {
    run_waiting(helper, u"", u"", 0);
    run_waiting(helper, u"", u"", rt_program_hidden);
    EXPECT_EQ(rt_program_run(missing, u"", u"", rt_program_wait), 0);
    fs::remove(record_file);
    ASSERT_EQ(rt_program_run(helper, u"", u"", 0), 1);
    start_record record;
    ASSERT_TRUE(await_record(record_file, record));
  };
  start_all();  // the first start loads and sets up what later ones reuse
  const int before = open_handles();
  for (int i = 0; i < 5; ++i) start_all();
  EXPECT_LE(open_handles(), before);
}

// ---- Start through the shell ----

bool running_on_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// A document type of its own, opened by the helper, in this user's classes, for one test. Wine's
// shell reads only the machine's classes (its HKEY_CLASSES_ROOT does not merge the user's), so
// there the type goes into those of the test's own Wine prefix as well.
struct shell_programs : programs {
  struct classes_key {
    HKEY root;
    const wchar_t* path;
  };
  std::vector<classes_key> classes{{HKEY_CURRENT_USER, L"Software\\Classes\\"}};
  fs::path document = dir / "docs" / "Brief.qortestdoc";

  static bool set_value(HKEY root, const std::wstring& key, const std::wstring& value) {
    return RegSetKeyValueW(root, key.c_str(), nullptr, REG_SZ, value.c_str(),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  void SetUp() override {
    programs::SetUp();
    if (running_on_wine()) classes.push_back({HKEY_CLASSES_ROOT, L""});
    for (const auto& c : classes) {
      const std::wstring base = c.path;
      ASSERT_TRUE(set_value(c.root, base + L".qortestdoc", L"QorTest.Document"));
      ASSERT_TRUE(set_value(c.root, base + L"QorTest.Document\\shell\\open\\command",
                            L"\"" + wide(helper) + L"\" \"%1\""));
    }
    fs::create_directory(dir / "docs");
    write_bytes(document, "kein Programm\r\n");
  }
  void TearDown() override {
    for (const auto& c : classes) {
      const std::wstring base = c.path;
      RegDeleteTreeW(c.root, (base + L".qortestdoc").c_str());
      RegDeleteTreeW(c.root, (base + L"QorTest.Document").c_str());
    }
    programs::TearDown();
  }
};

TEST_F(shell_programs, document_opens_with_its_program) {
  const std::u16string doc = u16(document);
  const std::u16string other = u16(dir.path);
  struct shell_case {
    std::u16string program, folder;
    int flags;
    std::wstring folder_seen;
  };
  const shell_case cases[] = {
      {doc, u"", 0, wide(u16(dir / "docs"))},  // no folder given: the document's own
      {u"\"" + doc + u"\"", u"", 0, wide(u16(dir / "docs"))},
      {doc, other, 0, wide(other)},
      {doc, u"", rt_program_hidden, wide(u16(dir / "docs"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(wide(c.program + u" | " + c.folder)));
    const start_record record = run_waiting(c.program, u"", c.folder, c.flags);
    EXPECT_EQ(record.command_line, L"\"" + wide(helper) + L"\" \"" + wide(doc) + L"\"");
    EXPECT_EQ(without_trailing_backslash(record.folder), c.folder_seen);
    const bool hidden = (c.flags & rt_program_hidden) != 0;
    EXPECT_EQ(record.show_given && record.show == SW_HIDE, hidden);
  }
}

TEST_F(shell_programs, document_without_waiting) {
  ASSERT_EQ(rt_program_run(u16(document), u"", u"", 0), 1);
  start_record record;
  ASSERT_TRUE(await_record(record_file, record));
  EXPECT_EQ(record.command_line, L"\"" + wide(helper) + L"\" \"" + wide(u16(document)) + L"\"");
}

TEST_F(shell_programs, handles_are_closed) {
  const std::u16string doc = u16(document);
  run_waiting(doc, u"", u"", 0);
  const int before = open_handles();
  for (int i = 0; i < 5; ++i) run_waiting(doc, u"", u"", 0);
  EXPECT_LE(open_handles(), before);
}

TEST_F(shell_programs, unknown_document_type_fails) {
  const fs::path unknown = dir / "docs" / "Brief.qorunknowntype";
  write_bytes(unknown, "x");
  EXPECT_EQ(rt_program_run(u16(unknown), u"", u"", rt_program_wait), 0);
  EXPECT_FALSE(fs::exists(record_file));
}

}  // namespace
