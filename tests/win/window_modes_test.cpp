// Night mode, mouse-over mode and the saved window position, on the main window and the tint window
// as start-up opens them, with the menu items and the status line they write to.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../test_files.h"
#include "controls.h"
#include "launcher_state.h"
#include "menus.h"
#include "mouseover.h"
#include "night_mode.h"
#include "object_numbers.h"
#include "settings_file.h"
#include "timers.h"
#include "ui_loop.h"
#include "window_position.h"

namespace {

struct window_modes : ui_test {
  void SetUp() override {
    ui_test::SetUp();
    flags = {};
    rt_window_open(window_night_tint, 0, 0, 770, 482, u"", 0x10000000);
    rt_window_open(window_main, 0, 0, 770, 482, u"QOR", 0xCA0000);
    main = rt_window_handle(window_main);
    tint = rt_window_handle(window_night_tint);
    SetWindowLongPtrW(main, GWL_EXSTYLE, GetWindowLongPtrW(main, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(main, 0, 255, LWA_ALPHA);
    rt_menu_create(main_menu, main);
    rt_menu_add_title(u"&Extras");
    rt_menu_add_item(cmd_toggle_mouseover, u"&Mouseover-Mode einschalten (Fenster bleibt bei Mouseover im Fokus)");
    rt_menu_add_item(cmd_toggle_night, u"&Night-Mode einschalten");
    rt_text_control_create(control_status_line, 0, 440, 500, 21, u"");
    run_loop();
  }
  void TearDown() override {
    flags = {};
    program = {};
    ui_test::TearDown();
  }
  HWND main = nullptr;
  HWND tint = nullptr;
};

BYTE alpha_of(HWND window) {
  BYTE alpha = 0;
  DWORD how = 0;
  GetLayeredWindowAttributes(window, nullptr, &alpha, &how);
  return alpha;
}

std::wstring item_text(int command) {
  wchar_t text[128] = {};
  GetMenuStringW(rt_menu_handle(main_menu), static_cast<UINT>(command), text, 128, MF_BYCOMMAND);
  return text;
}

std::u16string status() { return rt_control_get_text(control_status_line); }

// Whether window lower lies somewhere below upper among the top-level windows.
bool lies_below(HWND lower, HWND upper) {
  for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (w == lower) return true;
  return false;
}

int night_ticks(const loop_result& seen) {
  int ticks = 0;
  for (const rt_event_record& e : with_code(seen.events, rt_event_timer))
    if (e.window == window_main && e.object == night_restore_timer) ++ticks;
  return ticks;
}

// The stacking order right after the last tick was handled; the end-to-end night-mode cases look at
// it again once the launcher has handled everything pending.
bool tint_below_after_tick = false;

// Runs the loop as the main loop does for timer 1, for at most limit_ms; returns the ticks handled.
int run_night_timer(DWORD limit_ms) {
  int handled = 0;
  const ULONGLONG end = GetTickCount64() + limit_ms;
  while (GetTickCount64() < end) {
    const int ticks = night_ticks(run_loop(50, 100));
    for (int i = 0; i < ticks; ++i) {
      night_restore_tick();
      tint_below_after_tick = lies_below(rt_window_handle(window_night_tint), rt_window_handle(window_main));
    }
    handled += ticks;
  }
  return handled;
}

TEST_F(window_modes, night_mode_on_and_off) {
  night_mode_toggle();
  EXPECT_EQ(flags.night_mode, 1);
  EXPECT_TRUE(IsWindowVisible(tint));
  EXPECT_TRUE(lies_below(tint, main));
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_EQ(alpha_of(main), 180);
  EXPECT_EQ(item_text(cmd_toggle_night), L"&Night-Mode ausschalten");
  EXPECT_EQ(status(), u" Night-Mode wurde eingeschaltet.");

  night_mode_toggle();
  EXPECT_EQ(flags.night_mode, 0);
  EXPECT_FALSE(IsWindowVisible(tint));
  EXPECT_EQ(alpha_of(main), 255);
  EXPECT_EQ(item_text(cmd_toggle_night), L"&Night-Mode einschalten");
  EXPECT_EQ(status(), u" Night-Mode wurde ausgeschaltet.");
}

TEST_F(window_modes, minimise_and_restore_in_night_mode_bring_the_tint_back_on_the_timer) {
  night_mode_toggle();
  ShowWindow(main, SW_MINIMIZE);
  night_mode_minimise();
  EXPECT_EQ(alpha_of(main), 255);
  EXPECT_FALSE(IsWindowVisible(tint));

  ShowWindow(main, SW_RESTORE);
  night_mode_restore(window_main);
  // Restoring: still opaque and without tint until the timer's first tick.
  EXPECT_EQ(alpha_of(main), 255);
  EXPECT_FALSE(IsWindowVisible(tint));
  EXPECT_EQ(run_night_timer(1500), 1);  // one tick: the tick removes the timer
  EXPECT_TRUE(IsWindowVisible(tint));
  EXPECT_TRUE(tint_below_after_tick);
  EXPECT_EQ(alpha_of(main), 180);
  EXPECT_EQ(GetForegroundWindow(), main);
}

TEST_F(window_modes, restore_steps_that_change_nothing) {
  // Another window's restore, or night mode off: no timer; a minimise out of night mode: no change.
  night_mode_restore(window_night_tint);
  flags.night_mode = 0;
  night_mode_restore(window_main);
  EXPECT_EQ(run_night_timer(700), 0);
  night_mode_minimise();
  EXPECT_EQ(alpha_of(main), 255);

  // Switched off between a restore and the tick: the tick leaves the tint window hidden.
  night_mode_toggle();
  night_mode_restore(window_main);
  night_mode_toggle();
  EXPECT_EQ(run_night_timer(1000), 1);
  EXPECT_FALSE(IsWindowVisible(tint));
  EXPECT_EQ(alpha_of(main), 255);
}

TEST_F(window_modes, mouseover_mode_on_and_off_leaves_the_arming_alone) {
  flags.mouseover_armed = 1;
  mouseover_mode_toggle();
  EXPECT_EQ(flags.mouseover_mode, 1);
  EXPECT_EQ(item_text(cmd_toggle_mouseover), L"&Mouseover-Mode ausschalten");
  EXPECT_EQ(status(), u" Mouseover-Mode wurde eingeschaltet.");
  EXPECT_EQ(flags.mouseover_armed, 1);
  mouseover_mode_toggle();
  EXPECT_EQ(flags.mouseover_mode, 0);
  EXPECT_EQ(item_text(cmd_toggle_mouseover), L"&Mouseover-Mode einschalten (Fenster bleibt bei Mouseover im Fokus)");
  EXPECT_EQ(status(), u" Mouseover-Mode wurde ausgeschaltet.");
  EXPECT_EQ(flags.mouseover_armed, 1);
}

TEST_F(window_modes, a_mouse_move_brings_the_main_window_to_the_front_only_when_armed_and_on) {
  const struct {
    int mode, armed;
    bool to_front;
    int armed_after;
  } cases[] = {
      {1, 1, true, 0},
      {0, 1, false, 1},  // armed while off: stays armed for when the mode comes on
      {1, 0, false, 0},
  };
  rt_window_open(window_message, 300, 300, 200, 100, u"other", 0xCA0000 | 8);
  HWND other = rt_window_handle(window_message);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.armed);
    SetForegroundWindow(other);
    run_loop();
    ASSERT_EQ(GetForegroundWindow(), other);
    flags.mouseover_mode = c.mode;
    flags.mouseover_armed = c.armed;
    mouse_move_event();
    EXPECT_EQ(GetForegroundWindow() == main, c.to_front);
    EXPECT_EQ(flags.mouseover_armed, c.armed_after);
  }
}

TEST_F(window_modes, a_deactivation_arms_whatever_the_mode) {
  for (int mode : {0, 1}) {
    flags = {};
    flags.mouseover_mode = mode;
    mouseover_arm();
    EXPECT_EQ(flags.mouseover_armed, 1);
  }
}

std::u16string stored(const std::u16string& file, const std::u16string& key) {
  rt_settings_open(file);
  rt_settings_select_group(u"System");
  std::u16string value = rt_settings_read_string(key, u"(missing)");
  rt_settings_close();
  return value;
}

TEST_F(window_modes, the_position_is_stored_as_it_is_and_reset_keeps_it) {
  temp_folder folder;
  const std::u16string file = u16(folder / "QOR.dat");
  write_bytes(folder / "QOR.dat", "\xEF\xBB\xBF\r\n[System]\r\nLID = 7\r\nWin_Std = 1\r\n");
  program.project_file = file;
  SetWindowPos(main, nullptr, -1500, 37, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  save_window_position();
  EXPECT_EQ(status(), u" Fensterposition wurde gesichert.");
  EXPECT_EQ(stored(file, u"WinX"), u"-1500");
  EXPECT_EQ(stored(file, u"WinY"), u"37");
  EXPECT_EQ(stored(file, u"Win_Std"), u"0");
  EXPECT_EQ(stored(file, u"LID"), u"7");

  reset_window_position();
  EXPECT_EQ(status(), u" Fensterposition wurde zurückgesetzt.");
  EXPECT_EQ(stored(file, u"Win_Std"), u"1");
  EXPECT_EQ(stored(file, u"WinX"), u"-1500");
  EXPECT_EQ(rt_window_x(window_main), -1500);
}

TEST_F(window_modes, a_project_file_that_cannot_be_written_still_shows_the_status) {
  temp_folder folder;
  program.project_file = u16(folder / "missing" / "QOR.dat");
  save_window_position();
  EXPECT_EQ(status(), u" Fensterposition wurde gesichert.");
  reset_window_position();
  EXPECT_EQ(status(), u" Fensterposition wurde zurückgesetzt.");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
