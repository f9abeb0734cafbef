// The end-to-end driver, checked on the stand-in program: every reading and every way of input that
// the launcher's cases rely on must see what the stand-in is known to show.
#include <gtest/gtest.h>

#include <functional>

#include "launcher_driver.h"

namespace {

struct stand_in_run {
  launcher_folder folder;
  launcher_process process;
  ~stand_in_run() {
    end_launcher(process);
    remove_launcher_folder(folder);
  }
};

// The stand-in copied as QOR.exe into a folder of its own and started there.
bool start_stand_in(stand_in_run& run) {
  return make_launcher_folder(run.folder, windows_path(QOR_STAND_IN_EXE)) &&
         start_launcher(run.process, program_file(run.folder), L"QOR - Tolvane");
}

TEST(launcher_driver, reads_the_main_window) {
  stand_in_run run;
  ASSERT_TRUE(start_stand_in(run));
  EXPECT_EQ(window_title(run.process.main), L"QOR - Tolvane");
  const RECT outer = outer_rect(run.process.main);
  EXPECT_EQ(outer.left, 120);
  EXPECT_EQ(outer.top, 80);
  const SIZE client = client_size(run.process.main);
  EXPECT_EQ(client.cx, 400);
  EXPECT_LT(client.cy, 300) << "the menu bar takes its height from the client area";
  EXPECT_GT(client.cy, 260);
  const layered_state layered = layered_alpha(run.process.main);
  EXPECT_TRUE(layered.layered);
  EXPECT_TRUE(layered.alpha_set);
  EXPECT_EQ(layered.alpha, 255);
  EXPECT_TRUE(save_screenshot(run.process.main,
                              std::filesystem::path(windows_path(QOR_SCREENSHOT_DIR)) / L"stand_in_main_window.png"));
}

TEST(launcher_driver, reads_controls_by_number) {
  stand_in_run run;
  ASSERT_TRUE(start_stand_in(run));
  const HWND main = run.process.main;
  const control_state list = read_control(main, 0);
  ASSERT_TRUE(list.exists);
  EXPECT_TRUE(list.visible);
  EXPECT_TRUE(list.enabled);
  EXPECT_EQ(list.rect.left, 10);
  EXPECT_EQ(list.rect.top, 10);
  EXPECT_EQ(list.rect.right - list.rect.left, 150);
  EXPECT_EQ(list.rect.bottom - list.rect.top, 120);
  EXPECT_EQ(list_rows(main, 0), (std::vector<std::wstring>{L"Alpha", L"Beta"}));
  EXPECT_EQ(list_selection(main, 0), 0);
  const control_state ids = read_control(main, 1);
  EXPECT_TRUE(ids.exists);
  EXPECT_FALSE(ids.visible);
  EXPECT_EQ(list_rows(main, 1), std::vector<std::wstring>{L"1"});
  EXPECT_EQ(read_control(main, 37).text, L"www.example.org");
  EXPECT_EQ(read_control(main, 34).text, L"START");
  EXPECT_FALSE(read_control(main, 99).exists);
}

TEST(launcher_driver, reads_the_menu_bar_of_another_process) {
  stand_in_run run;
  ASSERT_TRUE(start_stand_in(run));
  // Both ways: as read_menu chooses, and through the probe, which Wine needs.
  for (bool probe : {false, true}) {
    SCOPED_TRACE(probe ? "through the probe" : "as read_menu chooses");
    const auto menu = probe ? read_menu_through_probe(run.process) : read_menu(run.process);
    ASSERT_TRUE(menu.has_value());
    struct row {
      int level;
      int id;
      bool separator, submenu, disabled, has_icon;
      const wchar_t* text;
    };
    const row want[] = {
        {0, 0, false, true, false, false, L"&Datei"},
        {1, 2, false, false, false, false, L"&Nichts\tCtrl+N"},
        {1, 0, true, false, false, false, L""},
        {1, 3, false, false, true, false, L"&Grau"},
        {1, 1, false, false, false, true, L"Been&den\tCtrl+Q"},
        {0, 0, false, true, false, false, L"&?"},
        {1, 0, false, true, false, false, L"&Hilfe zu ..."},
        {2, 4, false, false, false, false, L"&Projekte"},
    };
    ASSERT_EQ(menu->size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
      SCOPED_TRACE(i);
      const menu_entry& got = (*menu)[i];
      EXPECT_EQ(got.level, want[i].level);
      EXPECT_EQ(got.id, want[i].id);
      EXPECT_EQ(got.separator, want[i].separator);
      EXPECT_EQ(got.submenu, want[i].submenu);
      EXPECT_EQ(got.disabled, want[i].disabled);
      EXPECT_EQ(got.has_icon, want[i].has_icon);
      EXPECT_EQ(got.text, want[i].text);
    }
    EXPECT_EQ(menu_children(*menu, 0).size(), 4u);
    EXPECT_EQ(menu_children(*menu, 5).size(), 1u);
  }
  // The program goes on after the probe has read its menu.
  DWORD code = 0;
  EXPECT_FALSE(wait_for_exit(run.process, 200, code));
}

TEST(launcher_driver, reads_a_popup_menu_while_it_shows) {
  stand_in_run run;
  ASSERT_TRUE(start_stand_in(run));
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const RECT client = client_on_screen(run.process.main);
  right_click({client.left + 40, client.top + 18});
  HWND popup = nullptr;
  ASSERT_TRUE(wait_for([&] { return (popup = open_popup_window(run.process.info.dwProcessId)) != nullptr; }));
  HMENU menu = popup_menu_of(popup);
  ASSERT_NE(menu, nullptr);
  press({VK_ESCAPE});
  EXPECT_TRUE(wait_for([&] { return open_popup_window(run.process.info.dwProcessId) == nullptr; }));
  const auto items = read_menu(run.process, menu);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 3u);
  EXPECT_EQ((*items)[0].text, L"&Kopieren\tCtrl+C");
  EXPECT_EQ((*items)[0].id, 2);
  EXPECT_TRUE((*items)[1].separator);
  EXPECT_EQ((*items)[2].text, L"&Suche");
  EXPECT_EQ((*items)[2].id, 4);
}

TEST(launcher_driver, follows_the_focus_under_tab) {
  stand_in_run run;
  ASSERT_TRUE(start_stand_in(run));
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  EXPECT_TRUE(wait_for([&] { return focused_control(run.process) == 0; }));
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    const int before = focused_control(run.process);
    press({VK_TAB});
    wait_for([&] { return focused_control(run.process) != before; }, 2000);
    seen.push_back(focused_control(run.process));
  }
  EXPECT_EQ(seen, (std::vector<int>{34, 37, 0}));
}

TEST(launcher_driver, each_way_of_quitting_gives_the_exit_code) {
  struct row {
    const char* way;
    std::function<void(const launcher_process&)> act;
  };
  const row rows[] = {
      {"Ctrl+Q",
       [](const launcher_process&) {
         press({VK_CONTROL, 'Q'});
       }},
      {"menu command 1", [](const launcher_process& p) { send_command(p.main, 1); }},
      {"WM_CLOSE", [](const launcher_process& p) { request_close(p.main); }},
      {"close box",
       [](const launcher_process& p) {
         const POINT box = close_box(p.main);
         ASSERT_GE(box.x, 0) << "no close box";
         click(box);
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.way);
    stand_in_run run;
    ASSERT_TRUE(start_stand_in(run));
    ASSERT_TRUE(bring_window_to_front(run.process.main));
    r.act(run.process);
    DWORD code = 1234;
    EXPECT_TRUE(wait_for_exit(run.process, 5000, code)) << "still running";
    EXPECT_EQ(code, 0u);
  }
}

TEST(launcher_driver, writes_and_lists_the_folder) {
  launcher_folder folder;
  ASSERT_TRUE(make_launcher_folder(folder, windows_path(QOR_STAND_IN_EXE)));
  EXPECT_EQ(folder_listing(folder), std::vector<std::string>{"QOR.exe"});
  EXPECT_FALSE(read_bytes(project_file(folder)).has_value());
  const std::string text = project_text({"[System]", "LID = 41"});
  EXPECT_EQ(text, "\xEF\xBB\xBF\r\n[System]\r\nLID = 41\r\n");
  ASSERT_TRUE(write_file(folder, L"Public\\Data\\System\\QOR.dat", text));
  EXPECT_EQ(read_bytes(project_file(folder)), text);
  EXPECT_EQ(folder_listing(folder), (std::vector<std::string>{"Public", "Public/Data", "Public/Data/System",
                                                              "Public/Data/System/QOR.dat", "QOR.exe"}));
  const std::filesystem::path root = folder.root;
  remove_launcher_folder(folder);
  EXPECT_FALSE(std::filesystem::exists(root));
}

// The fixture pictures must be what they claim, or the background cases would test nothing.
TEST(launcher_driver, solid_bitmaps_decode_as_written) {
  const COLORREF colour = RGB(200, 30, 160);
  for (int bits : {8, 24, 32}) {
    SCOPED_TRACE(bits);
    launcher_folder folder;
    ASSERT_TRUE(make_launcher_folder(folder, windows_path(QOR_STAND_IN_EXE)));
    ASSERT_TRUE(write_file(folder, L"bg.bmp", solid_bmp(7, 5, bits, colour)));
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, (folder.root / L"bg.bmp").wstring().c_str(), IMAGE_BITMAP,
                                                     0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION dib{};
    ASSERT_NE(GetObjectW(bitmap, sizeof dib, &dib), 0);
    EXPECT_EQ(dib.dsBm.bmWidth, 7);
    EXPECT_EQ(dib.dsBm.bmHeight, 5);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 6, 4), colour);
    EXPECT_EQ(GetPixel(dc, 0, 0), colour);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    remove_launcher_folder(folder);
  }
}

}  // namespace
