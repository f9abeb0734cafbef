// Starting entries and the web link seen from outside: the START button, Return on the list and a
// double click start the shown entry's program with its parameters in its own folder, a missing
// file is reported, and every press on the web link opens the link address once.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "start_recorder.h"

namespace {

const std::filesystem::path progs = L"Public\\Data\\progs&docs";

// Until the recorder has been started count times; afterwards false for as long as it takes a
// further start to show, so that one too many is seen.
bool started_exactly(const std::filesystem::path& recorder, size_t count) {
  if (!wait_for([&] { return recorded_starts(recorder).size() >= count; }, 10000)) return false;
  return !wait_for([&] { return recorded_starts(recorder).size() > count; }, 1500);
}

// No start within the time a start takes to show.
bool none_started(const std::filesystem::path& recorder) {
  return !wait_for([&] { return !recorded_starts(recorder).empty(); }, 1500);
}

// The one start's program, parameters and working folder.
void expect_started(const launcher_run& run, const std::filesystem::path& recorder_rel,
                    const std::wstring& parameters) {
  const std::filesystem::path recorder = run.folder.root / recorder_rel;
  ASSERT_TRUE(started_exactly(recorder, 1)) << recorded_starts(recorder).size() << " starts";
  const recorded_start start = recorded_starts(recorder).front();
  std::wstring started;
  EXPECT_EQ(arguments_of(start.command_line, started), parameters);
  EXPECT_TRUE(same_path(started, recorder.wstring())) << std::string(started.begin(), started.end());
  EXPECT_TRUE(same_path(start.folder, recorder.parent_path().wstring()))
      << std::string(start.folder.begin(), start.folder.end());
}

TEST(launcher_entry_start, start_button_starts_the_shown_entry) {
  const std::string title75(75, 'T');
  const std::string title76 = std::string(75, 'U') + "V";
  struct row {
    const char* name;
    std::string title;
    std::string target;     // as stored, below "progs&docs\"
    std::string parameter;  // as stored
    bool starts;
    std::wstring status;  // the status line afterwards
  };
  const row rows[] = {
      {"a program in a sub-folder, with parameters", "\303\234bersicht", "werkzeuge\\rec.exe", "-a \"b c\" /x", true,
       L" Gestartet wurde \"\u00DCbersicht\"."},
      {"a folder with a blank and an umlaut", "Ordner", "Mein \303\204rger\\rec.exe", "eins \303\274", true,
       L" Gestartet wurde \"Ordner\"."},
      {"a forward slash between the folders", "Schr\303\244g", "tief/unten\\rec.exe", "/s", true,
       L" Gestartet wurde \"Schr\u00E4g\"."},
      {"two folders deep, no parameters", "Tief", "tief\\unten\\rec.exe", "", true, L" Gestartet wurde \"Tief\"."},
      {"a title of 75 characters shows whole", title75, "werkzeuge\\rec.exe", "", true,
       L" Gestartet wurde \"" + wide(title75) + L"\"."},
      {"a title of 76 characters is cut to 75 and \"...\"", title76, "werkzeuge\\rec.exe", "", true,
       L" Gestartet wurde \"" + wide(title76.substr(0, 75)) + L"...\"."},
      {"the file is missing", "Fehlt", "werkzeuge\\fehlt.exe", "", false, L" Datei nicht gefunden!"},
      {"the file names a folder", "Ordner", "werkzeuge", "", false, L" Datei nicht gefunden!"},
      {"no file stored: nothing happens", "Leer", "", "", false, status_hint_start},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    const std::filesystem::path recorder_rel =
        progs / (r.starts ? std::filesystem::path(wide(r.target)) : std::filesystem::path(L"werkzeuge\\rec.exe"));
    ASSERT_TRUE(place_recorder(run.folder, recorder_rel));
    run.write_project(entry_project({{"1", r.title, "Beschreibung", "", r.target, r.parameter}}));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    ASSERT_TRUE(bring_window_to_front(main));
    ASSERT_TRUE(wait_for([&] { return read_control(main, description_view).visible; })) << "the entry is shown";
    click(control_middle(main, start_button));
    if (r.starts) {
      expect_started(run, recorder_rel, wide(r.parameter));
      EXPECT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }))
          << "the focus goes back to the list";
    } else {
      EXPECT_TRUE(none_started(run.folder.root / recorder_rel));
    }
    EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == r.status; }))
        << read_control(main, status_line).text.size() << " characters";
    EXPECT_EQ(run.quit(), 0u);
  }
}

// The keyboard: Return starts the shown entry only from the list (Return is the window's shortcut
// and never reaches a button or the description view); Space presses the focused START button.
TEST(launcher_entry_start, keys_start_the_shown_entry) {
  struct row {
    const char* name;
    std::initializer_list<WORD> to_focus;  // from the list
    int focus;
    WORD key;
    bool starts;
  };
  const row rows[] = {
      {"Return on the list", {}, entry_list, VK_RETURN, true},
      {"Space on START", {VK_TAB}, start_button, VK_SPACE, true},
      {"Return on START does nothing", {VK_TAB}, start_button, VK_RETURN, false},
      {"Return on the description view does nothing", {VK_SHIFT, VK_TAB}, description_view, VK_RETURN, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    const std::filesystem::path recorder_rel = progs / L"zwei\\rec.exe";
    ASSERT_TRUE(place_recorder(run.folder, recorder_rel));
    ASSERT_TRUE(place_recorder(run.folder, progs / L"eins\\rec.exe"));
    run.write_project(entry_project({{"1", "Eins", "Eins", "", "eins\\rec.exe", "eins"},
                                     {"2", "Zwei", "Zwei", "", "zwei\\rec.exe", "zweiter Eintrag"}}));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    ASSERT_TRUE(bring_window_to_front(main));
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
    press({VK_DOWN});
    ASSERT_TRUE(wait_for([&] { return read_control(main, description_view).text == L"Zwei"; }));
    if (r.to_focus.size() > 0) press(r.to_focus);
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == r.focus; })) << focused_control(run.process);
    press({r.key});
    if (r.starts) {
      expect_started(run, recorder_rel, L"zweiter Eintrag");
      EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == L" Gestartet wurde \"Zwei\"."; }));
    } else {
      EXPECT_TRUE(none_started(run.folder.root / recorder_rel));
      EXPECT_EQ(read_control(main, status_line).text, L"");
    }
    EXPECT_TRUE(recorded_starts(run.folder.root / progs / L"eins\\rec.exe").empty());
    EXPECT_EQ(run.quit(), 0u);
  }
}

// No row, so nothing to start: the empty id names no file, and the program goes on.
TEST(launcher_entry_start, start_and_return_without_an_entry_do_nothing) {
  launcher_run run;
  run.write_project(project_text({"[ID]"}));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  press({VK_RETURN});
  click(control_middle(main, start_button));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == start_button; }));
  EXPECT_FALSE(wait_for([&] { return read_control(main, status_line).text != status_hint_start; }, 1500));
  EXPECT_EQ(run.quit(), 0u);
}

// A double click first shows the row (the selection changes), then starts it.
TEST(launcher_entry_start, double_click_shows_the_row_then_starts_it) {
  struct row {
    const char* name;
    int row;
    const wchar_t* description;
    const wchar_t* recorder;  // below "progs&docs\", nullptr: nothing starts
    const wchar_t* status;
  };
  const row rows[] = {
      {"an entry with a program", 1, L"Zwei", L"zwei\\rec.exe", L" Gestartet wurde \"Zwei\"."},
      {"an entry without a file only empties the status line", 2, L"Ohne Datei", nullptr, L""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    ASSERT_TRUE(place_recorder(run.folder, progs / L"eins\\rec.exe"));
    ASSERT_TRUE(place_recorder(run.folder, progs / L"zwei\\rec.exe"));
    run.write_project(entry_project({{"1", "Eins", "Eins", "", "eins\\rec.exe", ""},
                                     {"2", "Zwei", "Zwei", "", "zwei\\rec.exe", "doppelt"},
                                     {"3", "Drei", "Ohne Datei", "", "", ""}}));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    ASSERT_TRUE(bring_window_to_front(main));
    ASSERT_TRUE(wait_for([&] { return read_control(main, description_view).text == L"Eins"; }));
    double_click(list_row_point(main, entry_list, r.row));
    EXPECT_TRUE(wait_for([&] { return list_selection(main, entry_list) == r.row; }));
    EXPECT_TRUE(wait_for([&] { return read_control(main, description_view).text == r.description; }));
    if (r.recorder) {
      expect_started(run, progs / r.recorder, L"doppelt");
    } else {
      EXPECT_TRUE(none_started(run.folder.root / progs / L"zwei\\rec.exe"));
    }
    EXPECT_TRUE(recorded_starts(run.folder.root / progs / L"eins\\rec.exe").empty())
        << "the row shown before is not started";
    EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == r.status; }));
    EXPECT_EQ(run.quit(), 0u);
  }
}

// The link address is a program here, so that its start can be seen.
TEST(launcher_web_link, every_press_opens_the_link_address) {
  struct row {
    const char* name;
    void (*act)(POINT);
    size_t starts;
  };
  const row rows[] = {
      {"a click", click, 1},
      {"a right click", right_click, 1},
      {"a double click: once for its first press, once for the double click", double_click, 2},
      {"a double click of the right button: the same", right_double_click, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    const std::filesystem::path recorder = run.folder.root / L"link" / L"rec.exe";
    ASSERT_TRUE(place_recorder(run.folder, L"link\\rec.exe"));
    const std::wstring path = recorder.wstring();
    run.write_project(project_text({"[QOR_Config]", "1 = Verweis", "2 = " + std::string(path.begin(), path.end())}));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    ASSERT_TRUE(bring_window_to_front(main));
    r.act(control_middle(main, web_link_hotspot));
    EXPECT_TRUE(started_exactly(recorder, r.starts)) << recorded_starts(recorder).size() << " starts";
    for (const recorded_start& s : recorded_starts(recorder)) {
      std::wstring started;
      EXPECT_EQ(arguments_of(s.command_line, started), L"");
      EXPECT_TRUE(same_path(started, path));
      EXPECT_TRUE(same_path(s.folder, run.folder.root.wstring())) << "no working folder: the launcher's own";
    }
    EXPECT_EQ(read_control(main, status_line).text, status_hint_start) << "the status line is not touched";
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
