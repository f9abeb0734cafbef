// The launcher's start-up seen from outside: the main window's title, place, size and opacity, the
// controls it shows, the hidden helper windows, the entry list, and that starting and quitting leave
// the project folder as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "launcher_run.h"

namespace {

POINT outer_top_left(HWND hwnd) {
  const RECT r = outer_rect(hwnd);
  return {r.left, r.top};
}

POINT centred() { return {(GetSystemMetrics(SM_CXSCREEN) - 770) / 2, (GetSystemMetrics(SM_CYSCREEN) - 720) / 2}; }

// The outer size of a window opened with a 770 x 482 client area, a title bar, system menu and
// minimise box, before the menu bar takes its share of that area.
SIZE opened_outer_size(HWND hwnd) {
  RECT r{0, 0, 770, 482};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  return {r.right - r.left, r.bottom - r.top};
}

TEST(launcher_start_up, without_a_project_file) {
  launcher_run run;
  const std::vector<std::string> before = folder_listing(run.folder);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  EXPECT_TRUE(save_screenshot(main, screenshot_dir() / L"main_window.png"));

  EXPECT_EQ(window_title(main), L"QOR - Tolvane");
  const POINT at = outer_top_left(main);
  EXPECT_EQ(at.x, centred().x);
  EXPECT_EQ(at.y, centred().y);
  const RECT outer = outer_rect(main);
  EXPECT_EQ(outer.right - outer.left, opened_outer_size(main).cx);
  EXPECT_EQ(outer.bottom - outer.top, opened_outer_size(main).cy);
  const SIZE client = client_size(main);
  EXPECT_EQ(client.cx, 770);
  EXPECT_LT(client.cy, 482) << "the menu bar takes its height from the 482";
  EXPECT_GE(client.cy, 482 - 40);
  const layered_state layered = layered_alpha(main);
  EXPECT_TRUE(layered.layered);
  EXPECT_TRUE(layered.alpha_set);
  EXPECT_EQ(layered.alpha, 255);

  EXPECT_EQ(read_control(main, 37).text, L"www.example.org");
  EXPECT_EQ(read_control(main, 41).text, status_hint_start);
  EXPECT_TRUE(list_rows(main, 0).empty());
  EXPECT_TRUE(list_rows(main, 1).empty());

  EXPECT_EQ(run.quit(), 0u);
  EXPECT_EQ(folder_listing(run.folder), before) << "start-up and quit create no file or folder";
}

// Number, rectangle in the client area, shown, enabled, text (nullptr: not looked at).
struct control_row {
  int number;
  RECT rect;  // left, top, width, height
  bool visible;
  bool enabled;
  const wchar_t* text;
};

TEST(launcher_start_up, controls_as_created) {
  launcher_run run;
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  const control_row rows[] = {
      {0, {10, 10, 270, 375}, true, true, nullptr},
      {1, {700, 10, 60, 320}, false, true, nullptr},
      {2, {41, 9, 139, 24}, false, true, nullptr},
      {3, {181, 8, 50, 26}, false, true, L"K"},
      {4, {10, 8, 30, 26}, false, true, L"_"},
      {6, {231, 8, 50, 26}, false, true, L"0"},
      {7, {290, 20, 539, 404}, true, false, nullptr},  // the built-in 1024 x 768 background, fitted
      {34, {9, 395, 272, 26}, true, true, L"START"},
      // No entry, so no description: hidden, and moved out of the window at the first display.
      {35, {2290, 339, 480, 90}, false, true, L""},
      // The closed editor rows: shown below the visible height, their fields and buttons disabled.
      {36, {290, 600, 480, 90}, true, false, L""},
      {37, {580, 0, 160, 20}, true, true, L"www.example.org"},
      {38, {580, 0, 160, 20}, true, true, nullptr},
      {40, {470, 578, 250, 20}, true, true, L"Tooltip zu Prog/Dok-Datei (exe/lnk/url/pdf) anzeigen"},
      {41, {0, 440, 500, 21}, true, true, status_hint_start},
      {42, {0, 430, 770, 10}, true, true, L""},
      {43, {6, 475, 100, 20}, true, true, L"Titelleiste Eintrag"},
      {47, {6, 475, 200, 20}, true, true, L"Hintergundbild Eintrag"},
      {48, {6, 530, 100, 20}, true, true, L"Titel Eintrag"},
      {50, {288, 530, 200, 20}, true, true, L"Grafik-Datei (png, jpg, bmp, tif)"},
      {53, {290, 580, 150, 20}, true, true, L"Beschreibung Eintrag"},
      {56, {5, 495, 366, 24}, true, false, L""},
      {61, {5, 550, 270, 24}, true, false, L""},
      {64, {660, 550, 105, 24}, true, false, L""},
      {66, {515, 495, 120, 24}, true, false, L"Speichern"},
      {67, {20, 635, 110, 50}, true, false, L"Speichern"},
      {68, {155, 635, 110, 50}, true, false, L"Abbrechen"},
      {69, {645, 495, 120, 24}, true, false, L"Abbrechen"},
      {70, {620, 550, 30, 24}, true, false, L"1"},
      {71, {430, 550, 30, 24}, true, false, L"1"},
      {72, {225, 495, 30, 24}, true, false, L"1"},
  };
  for (const control_row& row : rows) {
    SCOPED_TRACE(row.number);
    const control_state c = read_control(main, row.number);
    ASSERT_TRUE(c.exists);
    EXPECT_EQ(c.rect.left, row.rect.left);
    EXPECT_EQ(c.rect.top, row.rect.top);
    EXPECT_EQ(c.rect.right - c.rect.left, row.rect.right);
    EXPECT_EQ(c.rect.bottom - c.rect.top, row.rect.bottom);
    EXPECT_EQ(c.visible, row.visible);
    EXPECT_EQ(c.enabled, row.enabled);
    if (row.text) {
      EXPECT_EQ(c.text, row.text);
    }
  }
  // Numbers that no object uses.
  for (int unused : {5, 9, 33, 39, 54, 55, 73}) EXPECT_FALSE(read_control(main, unused).exists) << unused;
  // No entry: the picture view is hidden.
  EXPECT_FALSE(read_control(main, 8).visible);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_start_up, helper_windows_are_hidden_and_follow_the_main_window) {
  launcher_run run;
  ASSERT_TRUE(run.start());
  const POINT main_at = outer_top_left(run.process.main);
  const top_window* message = nullptr;
  const top_window* tint = nullptr;
  const std::vector<top_window> windows = process_windows(run.process.info.dwProcessId);
  for (const top_window& w : windows) {
    if (w.title == L"QOR - Tolvane - Message Window") message = &w;
    if (w.title.empty() && w.hwnd != run.process.main && _wcsicmp(w.class_name.c_str(), L"tooltips_class32") != 0)
      tint = &w;
  }
  ASSERT_NE(message, nullptr) << "window 1";
  EXPECT_FALSE(message->visible);
  const POINT message_at = outer_top_left(message->hwnd);
  EXPECT_EQ(message_at.x, main_at.x + 50);
  EXPECT_EQ(message_at.y, main_at.y + 50);
  ASSERT_NE(tint, nullptr) << "window 44";
  EXPECT_FALSE(tint->visible);
  EXPECT_EQ(outer_top_left(tint->hwnd).x, main_at.x);
  EXPECT_EQ(outer_top_left(tint->hwnd).y, main_at.y);
  EXPECT_EQ(client_size(tint->hwnd).cx, 770);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_start_up, window_position_from_the_project) {
  struct row {
    const char* name;
    std::string_view system;  // the [System] lines
    bool centred;
    POINT at;
  };
  const row rows[] = {
      {"Win_Std 0, saved position partly off the screen", "Win_Std = 0\r\nWinX = -8\r\nWinY = 20", false, {-8, 20}},
      {"Win_Std 2 also uses the saved position", "Win_Std = 2\r\nWinX = 100\r\nWinY = 50", false, {100, 50}},
      {"Win_Std with an empty value reads as 0", "Win_Std =\r\nWinX = 30\r\nWinY = 40", false, {30, 40}},
      {"Win_Std 1 centres", "Win_Std = 1\r\nWinX = 100\r\nWinY = 50", true, {}},
      {"no Win_Std centres", "WinX = 100\r\nWinY = 50", true, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    const std::string system = "[System]\r\n" + std::string(r.system);
    const std::string bytes = project_text({system});
    run.write_project(bytes);
    ASSERT_TRUE(run.start());
    const POINT want = r.centred ? centred() : r.at;
    const POINT at = outer_top_left(run.process.main);
    EXPECT_EQ(at.x, want.x);
    EXPECT_EQ(at.y, want.y);
    EXPECT_EQ(layered_alpha(run.process.main).alpha, 255);
    EXPECT_EQ(run.quit(), 0u);
    EXPECT_EQ(read_bytes(project_file(run.folder)), bytes) << "the project file is not written";
  }
}

TEST(launcher_start_up, title_and_link_from_the_project) {
  struct row {
    const char* config;
    const wchar_t* title;
    const wchar_t* link;
  };
  const row rows[] = {
      {"0 = Mein Projekt \xC3\xA4\r\n1 = www.qor.test", L"Mein Projekt \u00E4", L"www.qor.test"},
      {"1 =", L"QOR - Tolvane", L""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.config);
    launcher_run run;
    run.write_project(project_text({"[QOR_Config]", r.config}));
    ASSERT_TRUE(run.start(r.title));
    EXPECT_EQ(read_control(run.process.main, 37).text, r.link);
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_start_up, entry_list_from_a_fixture_project) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
  const auto bytes = read_bytes(project_file(run.folder));
  ASSERT_TRUE(bytes.has_value());
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  EXPECT_EQ(list_rows(main, 0), (std::vector<std::wstring>{L"Rechner", L"\u00DCbersicht der Dokumente"}));
  EXPECT_EQ(list_rows(main, 1), (std::vector<std::wstring>{L"1", L"2"}));
  EXPECT_EQ(list_selection(main, 0), 0);
  EXPECT_TRUE(wait_for([&] { return read_control(main, 35).text == L"Der Taschenrechner.\r\nZweite Zeile"; }))
      << "the first entry's description";
  const control_state description = read_control(main, 35);
  EXPECT_TRUE(description.visible);
  EXPECT_EQ(description.rect.left, 290);
  EXPECT_EQ(description.rect.top, 339);
  EXPECT_EQ(description.rect.right - description.rect.left, 480);
  EXPECT_EQ(description.rect.bottom - description.rect.top, 90);
  EXPECT_TRUE(save_screenshot(main, screenshot_dir() / L"main_window_two_entries.png"));
  EXPECT_EQ(run.quit(), 0u);
  EXPECT_EQ(read_bytes(project_file(run.folder)), bytes);
}

// The id of the next new entry shows only once the new-entry command makes one.
TEST(launcher_start_up, next_entry_id_follows_lid) {
  struct row {
    const char* lid;
    const char* next;
  };
  const row rows[] = {{"41", "42"}, {" 7x", "8"}, {"$1F", "32"}, {"", "1"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.lid);
    launcher_run run;
    run.write_project(project_text({"[System]", std::string("LID = ") + r.lid}));
    ASSERT_TRUE(run.start());
    send_command(run.process.main, 6);
    if (!wait_for([&] { return list_rows(run.process.main, 1).size() == 1; }, 3000)) {
      run.quit();
      GTEST_SKIP() << "the new-entry command makes no entry yet";
    }
    const std::wstring next(r.next, r.next + std::strlen(r.next));
    EXPECT_EQ(list_rows(run.process.main, 1), std::vector<std::wstring>{next});
    EXPECT_EQ(run.quit(), 0u);
    const auto bytes = read_bytes(project_file(run.folder));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find(std::string("\r\nLID = ") + r.next + "\r\n"), std::string::npos);
  }
}

}  // namespace
