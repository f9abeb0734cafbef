// Starting the selected entry, the web link, the Wordpad hand-off, the Windows tools and the power
// commands, on a main window with the controls they use. The programs started are stand-ins that
// lie beside this test, where process creation looks first; each records its starts (and Wordpad's
// what its edit window is sent) into a folder of the test's own. Every text written to the status
// line is recorded as it is written, so that a text replaced a moment later is seen too.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "child_process.h"

#include <cstring>
#include <cwchar>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "controls.h"
#include "entry_start.h"
#include "entry_state.h"
#include "fonts.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "power_commands.h"
#include "project_settings.h"
#include "../test_files.h"
#include "ui_loop.h"
#include "web_link.h"
#include "windows_tools.h"
#include "wordpad_handoff.h"

namespace {

// ---- What the status line was given ----
std::vector<std::u16string> status_texts;
WNDPROC status_proc_before = nullptr;

LRESULT CALLBACK status_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETTEXT) {
    const auto* text = reinterpret_cast<const wchar_t*>(lparam);
    status_texts.emplace_back(text, text + wcslen(text));
  }
  return CallWindowProcW(status_proc_before, hwnd, message, wparam, lparam);
}

// ---- What the power commands asked the system for ----
struct exit_call {
  unsigned flags;
  unsigned long reason;
  bool operator==(const exit_call&) const = default;
};
std::vector<exit_call> exit_calls;

int record_exit(unsigned flags, unsigned long reason) {
  exit_calls.push_back({flags, reason});
  return 1;
}

// The program's own call, put back after each test.
const auto product_exit = power_system.exit_windows;

std::vector<std::wstring> own_edit_messages;

LRESULT CALLBACK own_edit_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETFONT) own_edit_messages.push_back(L"font|" + std::to_wstring(wparam) + L"|" + std::to_wstring(lparam));
  if (message == WM_SETTEXT) {
    std::wstring text = reinterpret_cast<const wchar_t*>(lparam);
    own_edit_messages.push_back(L"text|" + text);
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

std::filesystem::path own_folder() {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(std::wstring(self, n)).parent_path();
}

std::vector<std::wstring> split(const std::wstring& text, wchar_t at) {
  std::vector<std::wstring> parts;
  std::size_t from = 0;
  for (std::size_t i = text.find(at); i != std::wstring::npos; i = text.find(at, from)) {
    parts.push_back(text.substr(from, i - from));
    from = i + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::wstring lower(std::wstring text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring current_folder() {
  wchar_t folder[MAX_PATH];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH, folder);
  return std::wstring(folder, n);
}

// The enabled state of the shutdown privilege in this process's token.
bool shutdown_privilege_enabled() {
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  LUID luid{};
  LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &luid);
  DWORD size = 0;
  GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  bool enabled = false;
  if (GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size)) {
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
      const LUID_AND_ATTRIBUTES& p = privileges->Privileges[i];
      if (p.Luid.LowPart == luid.LowPart && p.Luid.HighPart == luid.HighPart)
        enabled = (p.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
  }
  CloseHandle(token);
  return enabled;
}

void set_shutdown_privilege(bool on) {
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid);
  privileges.Privileges[0].Attributes = on ? SE_PRIVILEGE_ENABLED : 0;
  AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  CloseHandle(token);
}

struct entry_start_fixture : ui_test {
  temp_folder dir;
  std::filesystem::path data = dir.path / "Public" / "Data";
  std::filesystem::path progs = data / "progs&docs";
  std::filesystem::path records = dir.path / "records";
  std::vector<HWND> hosts;
  std::vector<HWND> hosts_own;  // other windows of the test's own, destroyed at its end

  void SetUp() override {
    ui_test::SetUp();
    std::filesystem::create_directories(progs);
    std::filesystem::create_directories(records);
    SetEnvironmentVariableW(L"QOR_RECORD_DIR", records.wstring().c_str());
    SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", nullptr);
    launcher_state_init();
    launcher_set_program_dir(u16(dir.path) + u"\\");
    selected_entry = selected_entry_state{};
    settings = project_settings{};
    exit_calls.clear();
    power_system.exit_windows = record_exit;

    HWND main = reinterpret_cast<HWND>(rt_window_open(window_main, 100, 100, 770, 482, u"QOR", 0xCA0000));
    ASSERT_NE(main, nullptr);
    SetForegroundWindow(main);
    rt_font_load(font_wordpad, u"Arial", 11);
    rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
    rt_button_control_create_ex(control_start_button, 9, 395, 272, 26, u"START", BS_MULTILINE);
    rt_hyperlink_control_create_ex(control_web_link, 600, 10, 150, 20, u"Link", 0xFF0000, rt_hyperlink_underline);
    rt_image_control_create(control_web_link_hotspot, 600, 10, 150, 20, 0);
    rt_text_control_create(control_status_line, 0, 440, 500, 21, u" Bitte");
    HWND status = rt_control_handle(control_status_line);
    status_proc_before = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(status, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(status_proc)));
    status_texts.clear();
    run_loop(50);
  }

  void TearDown() override {
    for (HWND host : hosts)
      if (IsWindow(host)) DestroyWindow(host);
    for (HWND own : hosts_own)
      if (IsWindow(own)) DestroyWindow(own);
    close_wordpad_stand_ins();
    SetEnvironmentVariableW(L"QOR_RECORD_DIR", nullptr);
    SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", nullptr);
    power_system.exit_windows = product_exit;
    rt_fonts_free_all();
    ui_test::TearDown();
  }

  static void close_wordpad_stand_ins() {
    for (int i = 0; i < 500; ++i) {
      HWND w = FindWindowW(L"WordPadClass", nullptr);
      if (w == nullptr) return;
      PostMessageW(w, WM_CLOSE, 0, 0);
      Sleep(10);
    }
  }

  // The lines a stand-in recorded, waiting up to ten seconds for at least count of them.
  std::vector<std::wstring> lines_of(const std::wstring& program, std::size_t count) const {
    const std::filesystem::path file = records / (program + L".txt");
    std::vector<std::wstring> lines;
    for (int i = 0; i < 1000; ++i) {
      lines.clear();
      const std::string bytes = read_bytes(file);
      std::wstring text(bytes.size() / 2, L'\0');
      std::memcpy(text.data(), bytes.data(), text.size() * 2);
      for (const std::wstring& line : split(text, L'\n'))
        if (!line.empty()) lines.push_back(line);
      if (lines.size() >= count) break;
      Sleep(10);
    }
    return lines;
  }

  bool recorded(const std::wstring& program) const { return std::filesystem::exists(records / (program + L".txt")); }

  std::filesystem::path copy_stand_in(const std::filesystem::path& to) const {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(own_folder() / "start_record.exe", to);
    return to;
  }

  void entry(const std::u16string& title, const std::u16string& target_file, const std::u16string& parameter = u"") {
    selected_entry.selected_row_title = title;
    selected_entry.entry_target_file = target_file;
    selected_entry.entry_parameter = parameter;
    selected_entry.progs_dir_rel = program.data_dir + u"progs&docs\\";
    selected_entry.entry_target_rel = selected_entry.progs_dir_rel + target_file;
  }

  // Top-level windows of class "NativeHWNDHost" that close when asked.
  void open_hosts(int count) {
    WNDCLASSW host_class{};
    host_class.lpfnWndProc = DefWindowProcW;
    host_class.hInstance = GetModuleHandleW(nullptr);
    host_class.lpszClassName = L"NativeHWNDHost";
    RegisterClassW(&host_class);
    for (int i = 0; i < count; ++i)
      hosts.push_back(CreateWindowExW(0, L"NativeHWNDHost", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
  }

  // A Wordpad window of this process: its edit child records what it is sent.
  void open_own_wordpad() {
    WNDCLASSW main_class{};
    main_class.lpfnWndProc = DefWindowProcW;
    main_class.hInstance = GetModuleHandleW(nullptr);
    main_class.lpszClassName = L"WordPadClass";
    RegisterClassW(&main_class);
    WNDCLASSW edit_class{};
    edit_class.lpfnWndProc = own_edit_proc;
    edit_class.hInstance = GetModuleHandleW(nullptr);
    edit_class.lpszClassName = L"RICHEDIT50W";
    RegisterClassW(&edit_class);
    HWND main = CreateWindowExW(0, L"WordPadClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD, 0, 0, 50, 50, main, nullptr, GetModuleHandleW(nullptr), nullptr);
    hosts_own.push_back(main);
    own_edit_messages.clear();
  }

  int hosts_left() const {
    int left = 0;
    for (HWND host : hosts) left += IsWindow(host) ? 1 : 0;
    return left;
  }
};

// ---- Starting an entry ----

TEST_F(entry_start_fixture, starts_the_file_with_its_parameters_in_its_own_folder) {
  const std::filesystem::path prog = copy_stand_in(progs / "Werkzeuge 1" / "prog.exe");
  const std::u16string title76 = std::u16string(75, u't') + u"X";
  entry(title76, u"Werkzeuge 1\\prog.exe", u"-a \"b c\"");
  rt_control_focus(control_start_button);
  start_entry();

  const std::u16string shown = std::u16string(75, u't') + u"...";
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Gestartet wird \"" + shown + u"\"...",
                                                       u" Gestartet wurde \"" + shown + u"\"."}));
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
  EXPECT_EQ(entry_start.entry_work_dir, u16(progs / "Werkzeuge 1") + u"\\");

  const std::vector<std::wstring> lines = lines_of(L"prog.exe", 1);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<std::wstring> fields = split(lines[0], L'|');
  ASSERT_EQ(fields.size(), 3u);
  const std::vector<std::wstring> args = arguments_of(fields[1]);
  ASSERT_EQ(args.size(), 3u) << fields[1];
  EXPECT_EQ(lower(args[0]), lower(prog.wstring()));
  EXPECT_EQ(args[1], L"-a");
  EXPECT_EQ(args[2], L"b c");
  EXPECT_EQ(lower(fields[2]), lower((progs / "Werkzeuge 1").wstring()));
}

TEST_F(entry_start_fixture, a_title_of_the_maximum_is_shown_whole_and_no_parameters_pass_none) {
  copy_stand_in(progs / "prog.exe");
  const std::u16string title75(75, u'ü');
  entry(title75, u"prog.exe");
  start_entry();
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Gestartet wird \"" + title75 + u"\"...",
                                                       u" Gestartet wurde \"" + title75 + u"\"."}));
  const std::vector<std::wstring> lines = lines_of(L"prog.exe", 1);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<std::wstring> fields = split(lines[0], L'|');
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(arguments_of(fields[1]).size(), 1u) << fields[1];
  EXPECT_EQ(lower(fields[2]), lower(progs.wstring()));
}

TEST_F(entry_start_fixture, files_that_are_not_there) {
  std::filesystem::create_directories(progs / "Ordner");
  struct missing_case {
    const char* what;
    std::u16string target_file;
    bool remove_progs;
    std::vector<std::u16string> expected;
  };
  const missing_case cases[] = {
      {"missing file", u"fehlt.exe", false, {u" Datei nicht gefunden!"}},
      {"a folder", u"Ordner", false, {u" Datei nicht gefunden!"}},
      {"a folder with a backslash", u"Ordner\\", false, {u" Datei nicht gefunden!"}},
      {"no file named", u"", false, {}},
      {"no file named, no progs&docs folder", u"", true, {}},
  };
  for (const missing_case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.remove_progs) std::filesystem::remove_all(progs);
    rt_control_set_text(control_status_line, u" Bitte");
    rt_control_focus(control_start_button);
    status_texts.clear();
    entry(u"Titel", c.target_file);
    start_entry();
    EXPECT_EQ(status_texts, c.expected);
    EXPECT_EQ(rt_control_get_text(control_status_line), c.expected.empty() ? u" Bitte" : c.expected.back());
    // Nothing was started, so the focus stays where it was.
    EXPECT_EQ(GetFocus(), rt_control_handle(control_start_button));
  }
  EXPECT_TRUE(std::filesystem::is_empty(records));
}

TEST_F(entry_start_fixture, a_file_the_shell_cannot_start_is_reported_as_not_started) {
  // A file named as a program that is none: the shell refuses it.
  std::filesystem::create_directories(progs);
  write_bytes(progs / "kaputt.exe", "kein Programm");
  entry(u"Kaputt", u"kaputt.exe");
  rt_control_focus(control_start_button);
  start_entry();
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Gestartet wird \"Kaputt\"...",
                                                       u" \"Kaputt\" konnte nicht gestartet werden!"}));
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
}

// ---- The web link ----

TEST_F(entry_start_fixture, an_address_that_cannot_be_opened_is_reported) {
  settings.cfg_link_url = u16(dir.path / "fehlt.exe");
  web_link_event();
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Die Link-Adresse konnte nicht geöffnet werden!"}));
}

TEST_F(entry_start_fixture, every_event_of_the_link_opens_the_address) {
  const std::filesystem::path target = copy_stand_in(dir.path / "link.exe");
  settings.cfg_link_url = u16(target);
  web_link_event();
  web_link_event();
  EXPECT_EQ(web_link.link_url_copy, u16(target));
  const std::vector<std::wstring> lines = lines_of(L"link.exe", 2);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::wstring& line : lines) {
    const std::vector<std::wstring> fields = split(line, L'|');
    ASSERT_EQ(fields.size(), 3u);
    // No parameters and no working folder: the launcher's own folder is inherited.
    EXPECT_EQ(fields[1], L"\"" + target.wstring() + L"\"");
    EXPECT_EQ(lower(fields[2]), lower(current_folder()));
  }
  EXPECT_TRUE(status_texts.empty());
  EXPECT_EQ(rt_control_get_text(control_status_line), u" Bitte");
}

// ---- The Windows tools ----

TEST_F(entry_start_fixture, each_tool_is_started_by_its_name_alone) {
  // The Wordpad stand-in ends at once instead of opening its window.
  SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", L"none");
  struct tool_case {
    int command;
    const wchar_t* program;
    std::u16string status;
  };
  const tool_case cases[] = {
      {cmd_tool_calculator, L"Calc.exe", u" Gestartet wurde \"Microsoft Calculator\"."},
      {cmd_tool_notepad, L"Notepad.exe", u" Gestartet wurde \"Microsoft Notepad\"."},
      {cmd_tool_word, L"Winword.exe", u" Gestartet wurde \"Microsoft Word\"."},
      {cmd_tool_wordpad, L"Wordpad.exe", u" Gestartet wurde \"Microsoft Wordpad\"."},
      {cmd_tool_osk, L"osk.exe", u" Gestartet wurde \"Microsoft Bildschirmtastatur\"."},
  };
  for (const tool_case& c : cases) {
    SCOPED_TRACE(c.command);
    rt_control_set_text(control_status_line, u" Bitte");
    status_texts.clear();
    tool_start(c.command);
    EXPECT_EQ(status_texts, (std::vector<std::u16string>{u"", c.status}));
    const std::vector<std::wstring> lines = lines_of(c.program, 1);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::wstring> fields = split(lines[0], L'|');
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], L"\"" + std::wstring(c.program) + L"\"");
    EXPECT_EQ(lower(fields[2]), lower(current_folder()));
  }
  // A tool that is not there is not reported as started.
  const std::filesystem::path word = own_folder() / "Winword.exe";
  const std::filesystem::path parked = own_folder() / "Winword.parked";
  std::filesystem::rename(word, parked);
  status_texts.clear();
  tool_start(cmd_tool_word);
  std::filesystem::rename(parked, word);
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u"", u" \"Microsoft Word\" konnte nicht gestartet werden!"}));
  // Numbers beside the tools start nothing and leave the status line alone.
  status_texts.clear();
  for (int command : {cmd_description_wordpad, cmd_shutdown, 0}) tool_start(command);
  EXPECT_TRUE(status_texts.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(records), std::filesystem::directory_iterator()), 5);
}

// ---- The description in Wordpad ----

TEST_F(entry_start_fixture, description_goes_to_wordpad_and_two_hosts_are_closed) {
  open_hosts(3);
  selected_entry.entry_description = u"Zeile 1\r\nZeile 2 äöü";
  description_wordpad_command();

  EXPECT_EQ(wordpad.wordpad_exe, u"Wordpad.exe");
  EXPECT_EQ(wordpad.wordpad_text_set, 1);
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Beschreibung wird in \"Microsoft Wordpad\" geöffnet ...", u""}));
  EXPECT_EQ(hosts_left(), 1);

  // The text was sent, and handled, before the hand-off went on. The font handle is sent too, but
  // whether a system passes it to another process is the system's affair (Wine does not): when it
  // arrives, it comes first.
  const std::vector<std::wstring> lines = lines_of(L"Wordpad.exe", 2);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(split(lines[0], L'|')[1], L"\"Wordpad.exe\"");
  EXPECT_EQ(lines.back(), L"text|Zeile 1\\r\\nZeile 2 äöü");
  if (lines.size() == 3) {
    EXPECT_EQ(lines[1], L"font|" + std::to_wstring(rt_font_handle(font_wordpad)) + L"|0");
  }
  EXPECT_LE(lines.size(), 3u);
}

TEST_F(entry_start_fixture, the_first_wordpad_window_found_gets_font_and_text) {
  // A Wordpad window of this process that is already open; the one started ends without a window.
  SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", L"none");
  open_own_wordpad();
  selected_entry.entry_description = u"A\r\nB";
  description_wordpad_command();
  EXPECT_EQ(wordpad.wordpad_text_set, 1);
  EXPECT_NE(rt_font_handle(font_wordpad), 0);
  EXPECT_EQ(own_edit_messages, (std::vector<std::wstring>{
                                   L"font|" + std::to_wstring(rt_font_handle(font_wordpad)) + L"|0", L"text|A\r\nB"}));
  EXPECT_EQ(rt_control_get_text(control_status_line), u"");
  // Wordpad was started all the same.
  EXPECT_EQ(lines_of(L"Wordpad.exe", 1).size(), 1u);
}

TEST_F(entry_start_fixture, a_wordpad_that_opens_late_is_still_found) {
  SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", L"late_window");
  selected_entry.entry_description = u"Spät";
  description_wordpad_command();
  EXPECT_EQ(wordpad.wordpad_text_set, 1);
  EXPECT_EQ(rt_control_get_text(control_status_line), u"");
  const std::vector<std::wstring> lines = lines_of(L"Wordpad.exe", 2);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), L"text|Spät");
}

TEST_F(entry_start_fixture, a_wordpad_without_its_edit_window_counts_as_done) {
  SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", L"late_child");
  open_hosts(3);
  selected_entry.entry_description = u"Text";
  description_wordpad_command();
  EXPECT_EQ(wordpad.wordpad_text_set, 1);
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Beschreibung wird in \"Microsoft Wordpad\" geöffnet ...", u""}));
  EXPECT_EQ(hosts_left(), 1);
  // Only the start: no message reached the edit window, which came later.
  EXPECT_EQ(lines_of(L"Wordpad.exe", 1).size(), 1u);
}

TEST_F(entry_start_fixture, no_wordpad_window_is_reported_after_the_tries) {
  SetEnvironmentVariableW(L"QOR_WORDPAD_MODE", L"none");
  open_hosts(2);
  selected_entry.entry_description = u"Text";
  const ULONGLONG before = GetTickCount64();
  description_wordpad_command();
  // 100 ms and 191 tries of 10 ms before it gives up.
  EXPECT_GE(GetTickCount64() - before, 2000u);
  EXPECT_EQ(wordpad.wordpad_text_set, 0);
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Beschreibung wird in \"Microsoft Wordpad\" geöffnet ...",
                                                       u" Programm \"Wordpad.exe\" wurde nicht gefunden!"}));
  EXPECT_EQ(hosts_left(), 2);
  EXPECT_EQ(lines_of(L"Wordpad.exe", 1).size(), 1u);
}

TEST_F(entry_start_fixture, an_empty_description_starts_no_wordpad) {
  open_hosts(1);
  selected_entry.entry_description = u"";
  description_wordpad_command();
  EXPECT_EQ(status_texts, (std::vector<std::u16string>{u" Keine Beschreibung vorhanden!"}));
  EXPECT_EQ(hosts_left(), 1);
  // A stand-in that was started would have recorded itself by now.
  Sleep(500);
  EXPECT_FALSE(recorded(L"Wordpad.exe"));
}

// ---- Shutting down and restarting ----

struct box_seen {
  std::wstring text;
  bool yes_no = false;   // a Yes and a No button, and no OK
  bool found = false;
};

// Answers the first box with the launcher's caption from another thread, as a user would.
std::thread answer_box(const std::u16string& caption, int button, box_seen& seen) {
  const std::wstring title(caption.begin(), caption.end());
  return std::thread([title, button, &seen] {
    for (int i = 0; i < 1000; ++i) {
      HWND box = FindWindowW(L"#32770", title.c_str());
      if (box != nullptr && IsWindowVisible(box)) {
        seen.found = true;
        seen.yes_no = GetDlgItem(box, IDYES) != nullptr && GetDlgItem(box, IDNO) != nullptr &&
                      GetDlgItem(box, IDOK) == nullptr;
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
          wchar_t cls[32];
          wchar_t text[256];
          GetClassNameW(child, cls, 32);
          if (lstrcmpiW(cls, L"Static") == 0 && GetWindowTextW(child, text, 256) > 0) seen.text = text;
        }
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
        return;
      }
      Sleep(10);
    }
  });
}

TEST_F(entry_start_fixture, power_commands_ask_first_and_end_the_session_on_yes) {
  struct power_case {
    int command;
    int answer;
    const wchar_t* question;
    std::vector<exit_call> expected;
  };
  const power_case cases[] = {
      {cmd_shutdown, IDNO, L"Möchten Sie den Computer wirklich herunterfahren?", {}},
      {cmd_shutdown, IDYES, L"Möchten Sie den Computer wirklich herunterfahren?", {{1, 0}}},
      {cmd_restart, IDNO, L"Möchten Sie den Computer wirklich neu starten?", {}},
      {cmd_restart, IDYES, L"Möchten Sie den Computer wirklich neu starten?", {{2, 0}}},
  };
  for (const power_case& c : cases) {
    SCOPED_TRACE(c.command * 10 + c.answer);
    exit_calls.clear();
    status_texts.clear();
    set_shutdown_privilege(false);
    ASSERT_FALSE(shutdown_privilege_enabled());
    box_seen seen;
    std::thread answer = answer_box(program.product_title, c.answer, seen);
    power_command(c.command);
    answer.join();
    EXPECT_TRUE(seen.found);
    EXPECT_TRUE(seen.yes_no);
    EXPECT_EQ(seen.text, c.question);
    EXPECT_EQ(exit_calls, c.expected);
    // The privilege is asked for only when the session is to end.
    EXPECT_EQ(shutdown_privilege_enabled(), !c.expected.empty());
    EXPECT_TRUE(status_texts.empty());
  }
  // Other numbers ask nothing.
  exit_calls.clear();
  power_command(cmd_tool_osk);
  EXPECT_TRUE(exit_calls.empty());
}

TEST(windows_exit, enables_the_privilege_and_passes_the_flags_with_reason_zero) {
  // The program's own call (ExitWindowsEx) is there, and is never made here.
  ASSERT_NE(product_exit, nullptr);
  exit_calls.clear();
  power_system.exit_windows = record_exit;
  set_shutdown_privilege(false);
  EXPECT_EQ(windows_exit(exit_windows_reboot), 0);
  EXPECT_TRUE(shutdown_privilege_enabled());
  EXPECT_EQ(windows_exit(exit_windows_shutdown), 0);
  EXPECT_EQ(exit_calls, (std::vector<exit_call>{{2, 0}, {1, 0}}));
  power_system.exit_windows = product_exit;
}

}  // namespace
