// The windows that follow the main window, the first display and the night-mode clean-up, with the
// three windows opened as start-up opens them.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "attach_list.h"
#include "attached_windows.h"
#include "colour.h"
#include "controls.h"
#include "entry_state.h"
#include "first_display.h"
#include "images.h"
#include "launcher_state.h"
#include "menus.h"
#include "night_mode.h"
#include "object_numbers.h"
#include "real_input.h"
#include "ui_loop.h"
#include "window_record.h"

namespace {

constexpr int main_x = 200;
constexpr int main_y = 120;

// Windows 1, 44 and 4 in start-up's order: the first two before window 4 exists, each attached right
// after it opened; then window 4, layered and opaque; then window 1 hidden.
struct window_behaviours : ui_test {
  void SetUp() override {
    ui_test::SetUp();
    attach_list.clear();
    flags = {};
    rt_window_open_owned(window_message, rt_window_x(window_main) + 50, rt_window_y(window_main) + 50, 20, 30,
                         u"QOR - Message Window", 0x80000000, rt_window_handle(window_main));
    window_attach(window_message, window_main);
    rt_window_open(window_night_tint, rt_window_x(window_main), rt_window_y(window_main), 770, 482, u"", 0x10000000);
    rt_window_set_color(window_night_tint, rt_rgb(230, 174, 51));
    window_attach(window_night_tint, window_main);
    taskbar_button_set(rt_window_handle(window_night_tint));
    rt_window_open(window_main, main_x, main_y, 770, 482, u"QOR", 0xCA0000);
    HWND main = rt_window_handle(window_main);
    SetWindowLongPtrW(main, GWL_EXSTYLE, GetWindowLongPtrW(main, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(main, 0, 255, LWA_ALPHA);
    rt_window_hide(window_message, 1);
    run_loop();
  }
  void TearDown() override {
    attach_list.clear();
    flags = {};
    ui_test::TearDown();
  }
};

void expect_following(int main_left, int main_top) {
  EXPECT_EQ(rt_window_x(window_main), main_left);
  EXPECT_EQ(rt_window_y(window_main), main_top);
  EXPECT_EQ(rt_window_x(window_message), main_left + 50);
  EXPECT_EQ(rt_window_y(window_message), main_top + 50);
  EXPECT_EQ(rt_window_x(window_night_tint), main_left);
  EXPECT_EQ(rt_window_y(window_night_tint), main_top);
}

TEST_F(window_behaviours, start_up_records_the_opening_places_as_offsets) {
  ASSERT_EQ(attach_list.size(), 2u);
  EXPECT_EQ(attach_list[0].child_window, window_message);
  EXPECT_EQ(attach_list[0].parent_window, window_main);
  EXPECT_EQ(attach_list[0].offset_x, 50);
  EXPECT_EQ(attach_list[0].offset_y, 50);
  EXPECT_EQ(attach_list[1].child_window, window_night_tint);
  EXPECT_EQ(attach_list[1].offset_x, 0);
  EXPECT_EQ(attach_list[1].offset_y, 0);
  // Until window 4 moves, the two stay where they opened.
  EXPECT_EQ(rt_window_x(window_message), 50);
  EXPECT_EQ(rt_window_x(window_night_tint), 0);
}

TEST_F(window_behaviours, attaching_the_menu_bar_lines_the_windows_up) {
  rt_menu_create(main_menu, rt_window_handle(window_main));
  rt_menu_add_title(u"&Datei");
  // The move that the menu bar causes runs the follow pass at once, before any wait.
  expect_following(main_x, main_y);
  EXPECT_FALSE(IsWindowVisible(rt_window_handle(window_message)));
  EXPECT_FALSE(IsWindowVisible(rt_window_handle(window_night_tint)));
}

TEST_F(window_behaviours, every_move_of_the_main_window_takes_both_along) {
  HWND main = rt_window_handle(window_main);
  const POINT places[] = {{300, 200}, {-150, 40}, {5, -30}, {301, 201}};
  for (const POINT& p : places) {
    SetWindowPos(main, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    expect_following(p.x, p.y);
  }
  // The tint window covers the main window's outer rectangle exactly.
  EXPECT_EQ(rt_window_width(window_night_tint, 0), rt_window_width(window_main, 0));
  EXPECT_EQ(rt_window_height(window_night_tint, 0), rt_window_height(window_main, 0));
  // The follow pass neither activates nor shows them.
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_FALSE(IsWindowVisible(rt_window_handle(window_night_tint)));
}

TEST_F(window_behaviours, a_tint_window_moved_by_other_means_keeps_its_place_relative_to_the_main_window) {
  HWND main = rt_window_handle(window_main);
  SetWindowPos(main, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  rt_window_resize(window_night_tint, 330, 190, rt_keep, rt_keep);
  EXPECT_EQ(attach_list[1].offset_x, 30);
  EXPECT_EQ(attach_list[1].offset_y, -10);
  SetWindowPos(main, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(rt_window_x(window_night_tint), 130);
  EXPECT_EQ(rt_window_y(window_night_tint), 90);
  EXPECT_EQ(rt_window_x(window_message), 150);
}

// The system's own move loop: the pointer drags the title bar.
int tint_moves_during_drag = 0;

void count_tint_move() { ++tint_moves_during_drag; }

TEST_F(window_behaviours, dragging_the_main_window_takes_both_along_during_the_drag) {
  HWND main = rt_window_handle(window_main);
  rt_event_bind(rt_event_move, count_tint_move, window_night_tint);
  tint_moves_during_drag = 0;
  RECT r{};
  GetWindowRect(main, &r);
  title_bar_drag_start(main, 100, 12, 8);
  run_loop();
  EXPECT_GT(current_title_bar_drag().steps, 5);
  ASSERT_NE(rt_window_x(window_main), r.left);
  EXPECT_GT(tint_moves_during_drag, 0);
  expect_following(rt_window_x(window_main), rt_window_y(window_main));
}

// What taskbar_button_set leaves of the thread's COM state: nothing it did not find.
enum class com_before { none, single_threaded, multi_threaded };

struct com_probe {
  com_before before;
  HWND window;
  HRESULT after = E_FAIL;  // what initialising again as before answers afterwards
};

DWORD WINAPI probe_com(void* parameter) {
  auto& probe = *static_cast<com_probe*>(parameter);
  const DWORD model = probe.before == com_before::multi_threaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED;
  if (probe.before != com_before::none) CoInitializeEx(nullptr, model);
  taskbar_button_set(probe.window);
  probe.after = CoInitializeEx(nullptr, model);
  if (SUCCEEDED(probe.after)) CoUninitialize();
  if (probe.before != com_before::none) CoUninitialize();
  return 0;
}

TEST_F(window_behaviours, the_taskbar_call_leaves_com_as_it_found_it) {
  const struct {
    const char* name;
    com_before before;
    HRESULT after;
  } cases[] = {
      {"not initialised", com_before::none, S_OK},
      {"single-threaded", com_before::single_threaded, S_FALSE},
      // Its own initialisation fails there (another model): it must not end the thread's.
      {"multi-threaded", com_before::multi_threaded, S_FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com_probe probe{c.before, rt_window_handle(window_night_tint)};
    HANDLE thread = CreateThread(nullptr, 0, probe_com, &probe, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    EXPECT_EQ(probe.after, c.after);
  }
}

// The first display: the background view from image 14, then the selected entry shown over it.
TEST_F(window_behaviours, first_display_creates_the_disabled_background_view_and_moves_an_empty_description_away) {
  // A 539 x 404 picture, as the default background fitted into its box: a 24-bit BMP.
  const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 539, -404, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const std::size_t row = (539u * 3 + 3) / 4 * 4;
  std::vector<unsigned char> bmp(sizeof(BITMAPFILEHEADER) + sizeof header + row * 404, 0x80);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfSize = static_cast<DWORD>(bmp.size());
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof header;
  std::memcpy(bmp.data(), &file, sizeof file);
  std::memcpy(bmp.data() + sizeof file, &header, sizeof header);
  ASSERT_NE(rt_image_from_memory(image_background, bmp.data(), bmp.size()), 0);

  // The entry lists and views as start-up leaves them; no project file, so the entry is empty.
  rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
  rt_listbox_control_create(control_entry_id_list, 700, 10, 60, 320);
  rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"old", 0x200807);
  program.project_file = u"C:\\no such folder\\QOR.dat";
  first_display();

  HWND view = rt_control_handle(control_background_view);
  ASSERT_NE(view, nullptr);
  RECT r{};
  GetWindowRect(view, &r);
  MapWindowPoints(nullptr, GetParent(view), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 290);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 539);
  EXPECT_EQ(r.bottom - r.top, 404);
  EXPECT_FALSE(IsWindowEnabled(view));
  EXPECT_TRUE(IsWindowVisible(view));
  EXPECT_TRUE(window_find(window_main)->erase_around_children);
  // An entry without description: the view is moved out of the window, its size kept.
  RECT d{};
  HWND description = rt_control_handle(control_description_view);
  GetWindowRect(description, &d);
  MapWindowPoints(nullptr, GetParent(description), reinterpret_cast<POINT*>(&d), 2);
  EXPECT_EQ(d.left, 2290);
  EXPECT_EQ(d.top, 339);
  EXPECT_EQ(d.right - d.left, 480);

  // With a description, the view is made again in its place with the text the entry holds.
  selected_entry.entry_description = u"Zeile 1\r\nZeile 2";
  first_display();
  description = rt_control_handle(control_description_view);
  GetWindowRect(description, &d);
  MapWindowPoints(nullptr, GetParent(description), reinterpret_cast<POINT*>(&d), 2);
  EXPECT_EQ(d.left, 290);
  EXPECT_EQ(rt_control_get_text(control_description_view), u"Zeile 1\r\nZeile 2");
  EXPECT_TRUE(IsWindowVisible(description));
  selected_entry = {};
  program = {};
}

TEST_F(window_behaviours, night_mode_cleanup_hides_the_tint_window_and_waits) {
  HWND tint = rt_window_handle(window_night_tint);
  rt_window_hide_ex(window_night_tint, 0, rt_window_no_activate);
  ASSERT_TRUE(IsWindowVisible(tint));
  flags.night_mode = 0;
  night_mode_cleanup();
  EXPECT_TRUE(IsWindowVisible(tint));  // night mode off: nothing to clean up

  flags.night_mode = 1;
  LARGE_INTEGER frequency{}, start{}, end{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  night_mode_cleanup();
  QueryPerformanceCounter(&end);
  EXPECT_FALSE(IsWindowVisible(tint));
  EXPECT_GE((end.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart, 95);
}

}  // namespace
