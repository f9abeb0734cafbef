// The project settings editors seen from outside: commands 8 to 11 open their row at the height
// 545 with all five fields filled, Speichern writes the five settings and restarts the launcher as
// a new process of its own program file, and Abbrechen, Return and the entry editor write nothing.
// A closed row takes no input, and a save that cannot be written keeps the editor open.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "entry_fixture.h"
#include "launcher_dialogs.h"
#include "launcher_follow.h"
#include "start_recorder.h"

namespace {

constexpr int web_link = 37;
constexpr int settings_save = 66;
constexpr int settings_cancel = 69;
constexpr int entry_title_edit = 61;
constexpr int entry_cancel = 68;
constexpr int row_controls[] = {43, 44, 45, 46, 47, 56, 57, 58, 59, 60, 66, 69, 72};
constexpr int row_fields[] = {56, 57, 58, 59, 60};

const wchar_t title[] = L"Mein Titel";
const wchar_t not_saved[] = L" Nichts gespeichert: Die Projektdatei konnte nicht geschrieben werden!";
const wchar_t fallback[] = L"Standard-Hntergrund (wegen nicht verwertbarer Hintergrund-Datei)";
const std::filesystem::path recorder_rel = L"Public\\Data\\progs&docs\\eins\\rec.exe";

// A run that also ends what a save started and the case did not follow.
struct settings_run : launcher_run {
  ~settings_run() {
    if (!folder.root.empty()) end_launchers_in(folder, process.info.dwProcessId);
  }
};

// The five settings as the project holds them; the background below is a usable picture.
const char config[] =
    "0 = Mein Titel\r\n1 = Linkname\r\n2 = http://link.example/\r\n3 = Tipp zum Link\r\n4 = hinter.bmp";
const wchar_t* const stored_values[] = {L"Mein Titel", L"Linkname", L"http://link.example/", L"Tipp zum Link",
                                        L"hinter.bmp"};

// One entry whose program is the start recorder, and the five settings.
std::string settings_project(const std::string& config_lines = config) {
  return entry_project({{"1", "Eins", "Beschreibung", "", "eins\\rec.exe", ""}}, config_lines);
}

bool start_settings_run(settings_run& run, const std::string& project = settings_project(),
                        const std::wstring& window_title = title) {
  run.write_project(project);
  run.write_picture(L"hinter.bmp", solid_bmp(600, 400, 24, RGB(20, 60, 140)));
  if (!place_recorder(run.folder, recorder_rel)) return false;
  if (!run.start(window_title)) return false;
  return bring_window_to_front(run.process.main);
}

std::string project_bytes(const settings_run& run) { return read_bytes(project_file(run.folder)).value_or(""); }

// The night-mode window: the process's untitled top-level window of the main window's class.
HWND tint_window(const launcher_process& p) {
  wchar_t main_class[64]{};
  GetClassNameW(p.main, main_class, 64);
  for (const top_window& w : process_windows(p.info.dwProcessId))
    if (w.title.empty() && w.hwnd != p.main && w.class_name == main_class) return w.hwnd;
  return nullptr;
}

// The height the window was given: its inner height, before a menu bar takes its share of it.
int given_height(HWND hwnd) {
  RECT r{0, 0, 770, 0};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  const RECT outer = outer_rect(hwnd);
  return (outer.bottom - outer.top) - (r.bottom - r.top);
}

bool heights_are(const launcher_process& p, int height) {
  HWND tint = tint_window(p);
  return given_height(p.main) == height && tint != nullptr && given_height(tint) == height;
}

// Whether the menu bar's item is disabled; nothing when the menu cannot be read.
std::optional<bool> item_disabled(const launcher_process& p, int id) {
  const auto menu = read_menu(p);
  if (!menu) return std::nullopt;
  for (const menu_entry& e : *menu)
    if (e.id == id && !e.separator && !e.submenu) return e.disabled;
  return std::nullopt;
}

// One of the settings commands 8 to 11, once its row is open (the window 545 high).
bool open_settings_editor(const launcher_process& p, int command) {
  send_command(p.main, command);
  return wait_for([&] { return heights_are(p, 545); });
}

void expect_items(const launcher_process& p, const std::set<int>& disabled) {
  for (int id : {2, 8, 9, 10, 11}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(item_disabled(p, id), std::optional<bool>(disabled.count(id) == 1));
  }
}

void expect_row_shows(HWND main, const std::set<int>& shown) {
  for (int c : row_controls) EXPECT_EQ(read_control(main, c).visible, shown.count(c) == 1) << "control " << c;
}

// Puts the text into a field as typing it would leave it.
void set_field(HWND main, int control, const std::wstring& text) {
  SendMessageW(GetDlgItem(main, control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Clicks into the field and types the text at its end, character by character.
void type_into(const launcher_process& p, int control, const std::wstring& text) {
  click(control_middle(p.main, control));
  wait_for([&] { return focused_control(p) == control; });
  press({VK_END});
  for (wchar_t c : text) {
    INPUT in[2]{};
    for (INPUT& i : in) {
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
  }
}

std::wstring field_text(HWND main, int control) { return read_control(main, control).text; }

// Nothing of a save follows within the time a restart takes to show: the process runs on and no
// other shows a window with the title.
bool no_restart(const launcher_process& p, const std::wstring& new_title) {
  DWORD code = 0;
  return !wait_for(
      [&] { return wait_for_exit(p, 0, code) || launcher_window_shown(new_title, p.info.dwProcessId); }, 2500);
}

// Presses Speichern and follows the restart: the old process ends with 0 and the new one, found
// by its title, becomes the run's process once its window is complete.
bool save_and_follow(settings_run& run, const std::wstring& new_title) {
  const DWORD old_pid = run.process.info.dwProcessId;
  click(control_middle(run.process.main, settings_save));
  DWORD code = 1234;
  const bool ended = wait_for_exit(run.process, 15000, code);
  EXPECT_TRUE(ended) << "the old instance still runs";
  EXPECT_EQ(code, 0u);
  end_launcher(run.process);
  launcher_process next;
  if (!follow_launcher(next, new_title, old_pid)) {
    ADD_FAILURE() << "no new instance";
    return false;
  }
  run.process = next;
  return ended && wait_for([&] { return read_control(run.process.main, 7).exists; });
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

bool same_file(const std::wstring& a, const std::wstring& b) {
  return _wcsicmp(std::filesystem::path(a).lexically_normal().c_str(),
                  std::filesystem::path(b).lexically_normal().c_str()) == 0;
}

// Each command shows its own labels and fields and the two buttons, hides the rest of the row,
// sets the menu and the height and leaves the list usable; Abbrechen returns to the normal layout.
// The commands follow one another, each after the last one's Abbrechen, so that what one editor
// left shown must be hidden by the next.
TEST(launcher_settings_editor, each_command_shows_its_row) {
  struct row {
    int command;
    std::set<int> shown;
  };
  const row rows[] = {
      {8, {43, 56, 66, 69}},
      {9, {44, 45, 57, 58, 66, 69}},
      {10, {46, 59, 66, 69}},
      {11, {47, 60, 72, 66, 69}},
      {8, {43, 56, 66, 69}},
  };
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  for (const row& r : rows) {
    SCOPED_TRACE(r.command);
    send_command(main, r.command);
    ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 545); })) << given_height(main);
    expect_row_shows(main, r.shown);
    std::set<int> disabled = {2, 8, 9, 10, 11};
    disabled.erase(r.command);
    expect_items(run.process, disabled);
    for (size_t i = 0; i < std::size(row_fields); ++i)
      EXPECT_EQ(field_text(main, row_fields[i]), stored_values[i]) << "field " << row_fields[i];
    EXPECT_TRUE(read_control(main, entry_list).enabled);
    EXPECT_TRUE(read_control(main, start_button).enabled);
    EXPECT_EQ(focused_control(run.process), entry_list) << "no field takes the focus";
    if (r.command == 9) {
      EXPECT_TRUE(save_screenshot(main, screenshot_dir() / L"settings_editor_link.png"));
    }

    click(control_middle(main, settings_cancel));
    ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
    for (int c : {43, 56, 57, 66, 69}) EXPECT_FALSE(read_control(main, c).visible) << c;
    for (int c : {56, 57, 58, 59, 60, 66, 69, 72}) EXPECT_FALSE(read_control(main, c).enabled) << c;
    expect_items(run.process, {});
    for (int c : row_fields) set_field(main, c, L"verworfen");  // what an out-of-view row would hold
    click(list_row_point(main, entry_list, 0));
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  }
  EXPECT_EQ(project_bytes(run), settings_project());
  EXPECT_EQ(run.quit(), 0u);
}

// While an editor is open the editing shortcuts are gone: Ctrl+E on the list opens no entry editor.
TEST(launcher_settings_editor, editing_shortcuts_are_removed_while_open) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  ASSERT_TRUE(open_settings_editor(run.process, 10));
  press({VK_CONTROL, 'E'});
  EXPECT_FALSE(wait_for([&] { return given_height(main) != 545; }, 1500)) << "the entry editor opened";
  click(control_middle(main, settings_cancel));
  ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
  click(list_row_point(main, entry_list, 0));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  press({VK_CONTROL, 'E'});
  EXPECT_TRUE(wait_for([&] { return given_height(main) == 720; })) << "closed again, Ctrl+E is back";
  click(control_middle(main, entry_cancel));
  EXPECT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
  EXPECT_EQ(run.quit(), 0u);
}

// Typed changes go when the editor's command is chosen again and when it is cancelled; cancelling
// writes nothing, and the next opening shows the stored values.
TEST(launcher_settings_editor, typing_is_discarded_by_reopening_and_by_cancel) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  const std::string before = project_bytes(run);
  ASSERT_TRUE(open_settings_editor(run.process, 11));
  type_into(run.process, 60, L"xy");
  ASSERT_TRUE(wait_for([&] { return field_text(main, 60) == L"hinter.bmpxy"; })) << "typing reaches the field";
  send_command(main, 11);
  EXPECT_TRUE(wait_for([&] { return field_text(main, 60) == L"hinter.bmp"; })) << "the same command again";
  EXPECT_TRUE(heights_are(run.process, 545));

  type_into(run.process, 60, L"zz");
  ASSERT_TRUE(wait_for([&] { return field_text(main, 60) == L"hinter.bmpzz"; }));
  click(control_middle(main, settings_cancel));
  ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
  EXPECT_EQ(project_bytes(run), before) << "cancel writes nothing";
  ASSERT_TRUE(open_settings_editor(run.process, 11));
  EXPECT_EQ(field_text(main, 60), L"hinter.bmp");
  EXPECT_EQ(run.quit(), 0u);
  EXPECT_EQ(project_bytes(run), before);
}

// Return in a settings field does nothing; on the entry list it still starts the entry.
TEST(launcher_settings_editor, return_acts_only_on_the_entry_list) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  const std::string before = project_bytes(run);
  ASSERT_TRUE(open_settings_editor(run.process, 8));
  set_field(main, 56, L"Getippt");
  click(control_middle(main, 56));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == 56; }));
  press({VK_RETURN});
  EXPECT_FALSE(wait_for([&] { return !recorded_starts(run.folder.root / recorder_rel).empty(); }, 1500));
  EXPECT_EQ(read_control(main, status_line).text, status_hint_start);
  EXPECT_TRUE(heights_are(run.process, 545));
  EXPECT_EQ(field_text(main, 56), L"Getippt");
  EXPECT_EQ(project_bytes(run), before);

  click(list_row_point(main, entry_list, 0));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  press({VK_RETURN});
  EXPECT_TRUE(wait_for([&] { return recorded_starts(run.folder.root / recorder_rel).size() == 1; }, 10000));
  EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == L" Gestartet wurde \"Eins\"."; }));
  EXPECT_TRUE(heights_are(run.process, 545)) << "the settings editor stays open";
  EXPECT_EQ(project_bytes(run), before);
  EXPECT_EQ(run.quit(), 0u);
}

// The entry editor opened while a settings editor is open leaves it without writing.
TEST(launcher_settings_editor, entry_editor_from_the_popup_closes_the_settings_row) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  const std::string before = project_bytes(run);
  ASSERT_TRUE(open_settings_editor(run.process, 9));
  set_field(main, 57, L"Nicht gespeichert");
  // Command 2 as the entry popup's first item sends it to the main window (the popup stays usable
  // while a settings editor is open; the menu bar's item 2 is disabled and Ctrl+E is removed).
  send_command(main, 2);
  ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 720); })) << given_height(main);
  expect_row_shows(main, {});
  EXPECT_EQ(field_text(main, entry_title_edit), L"Eins");
  EXPECT_EQ(project_bytes(run), before);
  click(control_middle(main, entry_cancel));
  ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
  expect_items(run.process, {});
  EXPECT_EQ(run.quit(), 0u);
  EXPECT_EQ(project_bytes(run), before);
}

// Saving from the link editor writes all five keys in place, an emptied field as an empty value;
// the new instance shows what was saved.
TEST(launcher_settings_editor, save_from_the_link_editor_writes_all_five_keys) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  const std::string before = project_bytes(run);
  ASSERT_TRUE(open_settings_editor(run.process, 9));
  set_field(main, 57, L"Neuer Name \u00E4");
  set_field(main, 58, L"");
  ASSERT_TRUE(save_and_follow(run, title));
  EXPECT_EQ(project_bytes(run), replaced(replaced(before, "1 = Linkname", "1 = Neuer Name \xC3\xA4"),
                                         "2 = http://link.example/", "2 = "));
  EXPECT_EQ(read_control(run.process.main, web_link).text, L"Neuer Name \u00E4");
  ASSERT_TRUE(open_settings_editor(run.process, 9));
  EXPECT_EQ(field_text(run.process.main, 58), L"") << "an empty value, not the default address";
  EXPECT_EQ(run.quit(), 0u);
}

// The unusable background's fallback text stands in field 60 and is written back as key "4".
TEST(launcher_settings_editor, background_fallback_text_is_shown_and_saved) {
  settings_run run;
  const std::string project = settings_project(
      "0 = Mein Titel\r\n1 = Linkname\r\n2 = http://link.example/\r\n3 = Tipp zum Link\r\n4 = fehlt.png");
  ASSERT_TRUE(start_settings_run(run, project));
  ASSERT_TRUE(open_settings_editor(run.process, 11));
  EXPECT_EQ(field_text(run.process.main, 60), fallback);
  ASSERT_TRUE(save_and_follow(run, title));
  EXPECT_EQ(project_bytes(run),
            replaced(project, "4 = fehlt.png", "4 = Standard-Hntergrund (wegen nicht verwertbarer Hintergrund-Datei)"));
  EXPECT_EQ(run.quit(), 0u);
}

// The restart: a new process of the same program file under the new title, while the old one ends
// with 0; the search terms found in the old one are not saved.
TEST(launcher_restart, saving_restarts_the_program_under_the_new_title) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  send_command(main, 54);
  ASSERT_TRUE(wait_for([&] { return read_control(main, 2).visible; })) << "the search bar shows";
  HWND combo = GetDlgItem(main, 2);
  HWND field = FindWindowExW(combo, nullptr, L"Edit", nullptr);
  ASSERT_NE(field, nullptr);
  SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ein"));
  click(control_middle(main, 3));
  ASSERT_TRUE(wait_for([&] { return SendMessageW(combo, CB_GETCOUNT, 0, 0) == 1; })) << "the term was found";

  send_command(main, 8);
  ASSERT_TRUE(wait_for([&] { return read_control(main, 56).visible; }));
  set_field(main, 56, L"Neuer Titel");
  ASSERT_TRUE(save_and_follow(run, L"Neuer Titel"));
  EXPECT_TRUE(same_file(process_program_file(run.process), program_file(run.folder).wstring()))
      << std::filesystem::path(process_program_file(run.process)).string();
  const std::string after = project_bytes(run);
  EXPECT_NE(after.find("0 = Neuer Titel\r\n"), std::string::npos);
  EXPECT_EQ(after.find("Search_"), std::string::npos) << "search terms were saved";
  EXPECT_TRUE(heights_are(run.process, 482));
  EXPECT_EQ(run.quit(), 0u);
}

// A launcher whose program file has another name restarts as itself.
TEST(launcher_restart, a_renamed_launcher_restarts_as_itself) {
  settings_run run;
  run.write_project(settings_project());
  const std::filesystem::path renamed = run.folder.root / L"Launcher.exe";
  std::error_code ec;
  std::filesystem::rename(program_file(run.folder), renamed, ec);
  ASSERT_FALSE(ec);
  ASSERT_TRUE(start_launcher(run.process, renamed, title));
  ASSERT_TRUE(wait_for([&] { return read_control(run.process.main, 7).exists; }));
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  send_command(run.process.main, 8);
  ASSERT_TRUE(wait_for([&] { return read_control(run.process.main, 56).visible; }));
  set_field(run.process.main, 56, L"Umbenannt");
  ASSERT_TRUE(save_and_follow(run, L"Umbenannt"));
  EXPECT_TRUE(same_file(process_program_file(run.process), renamed.wstring()))
      << std::filesystem::path(process_program_file(run.process)).string();
  EXPECT_FALSE(std::filesystem::exists(program_file(run.folder)));
  EXPECT_EQ(run.quit(), 0u);
}

// When the program file cannot be started again, the user is told and the launcher ends; the
// settings are saved all the same.
TEST(launcher_restart, a_start_that_fails_is_told) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  send_command(main, 8);
  ASSERT_TRUE(wait_for([&] { return read_control(main, 56).visible; }));
  set_field(main, 56, L"Ohne Neustart");
  // The running program's file goes away under another name, so that the start finds nothing.
  const std::filesystem::path moved = run.folder.root / L"weg.bin";
  ASSERT_TRUE(MoveFileW(program_file(run.folder).c_str(), moved.c_str()))
      << "this system keeps a running program's file from being renamed: " << GetLastError();
  click(control_middle(main, settings_save));
  HWND box = wait_for_dialog(run.process.info.dwProcessId, L"QOR - Tolvane", 10000);
  ASSERT_NE(box, nullptr) << "no message box";
  EXPECT_EQ(message_box_text(box),
            L"Die Einstellungen wurden gespeichert, aber das Programm konnte nicht neu gestartet werden!\n"
            L"Bitte starten Sie es erneut.");
  EXPECT_NE(project_bytes(run).find("0 = Ohne Neustart\r\n"), std::string::npos);
  press_dialog_button(box, IDOK);
  DWORD code = 1234;
  EXPECT_TRUE(wait_for_exit(run.process, 10000, code));
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(wait_for([&] { return launcher_window_shown(L"Ohne Neustart", run.process.info.dwProcessId); }, 1500));
}

// A save that cannot be written is not shown as done: the editor stays open with what was typed,
// the file stays as it was, nothing restarts and the status line says so. Once the file is free
// again, the same editor saves.
TEST(launcher_settings_editor, a_save_that_cannot_be_written_keeps_the_editor_open) {
  settings_run run;
  ASSERT_TRUE(start_settings_run(run));
  const HWND main = run.process.main;
  const std::string before = project_bytes(run);
  ASSERT_TRUE(open_settings_editor(run.process, 9));
  set_field(main, 57, L"Gehalten");
  HANDLE held = CreateFileW(project_file(run.folder).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  click(control_middle(main, settings_save));
  EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == not_saved; }));
  EXPECT_TRUE(no_restart(run.process, title));
  EXPECT_TRUE(heights_are(run.process, 545));
  EXPECT_TRUE(read_control(main, 57).visible);
  EXPECT_EQ(field_text(main, 57), L"Gehalten");
  std::set<int> disabled = {2, 8, 10, 11};
  expect_items(run.process, disabled);
  CloseHandle(held);
  EXPECT_EQ(project_bytes(run), before);

  ASSERT_TRUE(save_and_follow(run, title));
  EXPECT_EQ(project_bytes(run), replaced(before, "1 = Linkname", "1 = Gehalten"));
  EXPECT_EQ(run.quit(), 0u);
}

// A closed row takes no input: Tab never reaches its fields and buttons, and neither a press of
// its Speichern nor a command from it writes or restarts, before any editor was opened and after
// one was cancelled.
TEST(launcher_settings_editor, a_closed_row_takes_no_input) {
  const std::set<int> settings_stops = {56, 57, 58, 59, 60, 66, 69, 72};
  struct row {
    const char* name;
    int open_then_cancel;  // 0: none opened yet
  };
  const row rows[] = {{"before any editor", 0}, {"after the link editor was cancelled", 9}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    settings_run run;
    ASSERT_TRUE(start_settings_run(run));
    const HWND main = run.process.main;
    const std::string before = project_bytes(run);
    if (r.open_then_cancel) {
      send_command(main, r.open_then_cancel);
      ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 545); }));
      set_field(main, 57, L"Verworfen");
      click(control_middle(main, settings_cancel));
      ASSERT_TRUE(wait_for([&] { return heights_are(run.process, 482); }));
      click(list_row_point(main, entry_list, 0));
    }
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
      const int was = focused_control(run.process);
      press({VK_TAB});
      wait_for([&] { return focused_control(run.process) != was; }, 1500);
      const int now = focused_control(run.process);
      if (now == entry_list || now == -1) break;
      seen.push_back(now);
    }
    for (int c : seen) EXPECT_EQ(settings_stops.count(c), 0u) << "Tab reached control " << c;

    HWND save = GetDlgItem(main, settings_save);
    PostMessageW(save, BM_CLICK, 0, 0);
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(settings_save, BN_CLICKED), reinterpret_cast<LPARAM>(save));
    EXPECT_TRUE(no_restart(run.process, title));
    EXPECT_EQ(project_bytes(run), before);
    EXPECT_TRUE(heights_are(run.process, 482));
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
