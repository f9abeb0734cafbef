// The cursor over the two links: the worker thread's hand over the web link, and the arrow that the
// entry editor's tooltip link shows in place of a hyperlink's hand.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls.h"
#include "controls_fixture.h"
#include "link_cursor.h"
#include "object_numbers.h"
#include "worker_thread.h"

namespace {

using link_cursor = ui_test;

// The main window with the hotspot over the web link, created in start-up's order (hotspot first).
HWND open_main_with_link() {
  rt_window_open(window_main, 100, 100, 770, 482, u"QOR", 0xCA0000);
  rt_image_control_create(control_web_link_hotspot, 580, 0, 160, 20, 0);
  rt_hyperlink_control_create_ex(control_web_link, 580, 0, 160, 20, u"Projektseite", 0x0000FF, rt_hyperlink_underline);
  run_loop();
  return rt_window_handle(window_main);
}

HCURSOR class_cursor(int control) {
  return reinterpret_cast<HCURSOR>(GetClassLongPtrW(rt_control_handle(control), GCLP_HCURSOR));
}

// Waits for the thread's next passes (every 200 ms) until the class cursor is the one wanted.
bool class_cursor_becomes(int control, HCURSOR wanted) {
  for (int i = 0; i < 20; ++i) {
    if (class_cursor(control) == wanted) return true;
    run_loop(50, 100);
  }
  return class_cursor(control) == wanted;
}

TEST_F(link_cursor, the_hotspot_shows_the_hand_while_the_pointer_is_over_the_web_link) {
  // Started once, as start-up does; it goes on for the rest of the test program.
  static const int thread = rt_thread_create(link_cursor_thread, 0);
  ASSERT_NE(thread, 0);
  HWND main = open_main_with_link();
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);

  mouse_to(on_screen(main, 660, 10));
  EXPECT_TRUE(class_cursor_becomes(control_web_link_hotspot, hand));
  // The corner is inside the link's rectangle; its right and bottom edges are outside.
  mouse_to(on_screen(main, 580, 0));
  EXPECT_TRUE(class_cursor_becomes(control_web_link_hotspot, hand));
  mouse_to(on_screen(main, 740, 10));
  EXPECT_TRUE(class_cursor_becomes(control_web_link_hotspot, arrow));
  mouse_to(on_screen(main, 660, 10));
  EXPECT_TRUE(class_cursor_becomes(control_web_link_hotspot, hand));
  mouse_to(on_screen(main, 300, 300));
  EXPECT_TRUE(class_cursor_becomes(control_web_link_hotspot, arrow));
  park_mouse();
}

TEST_F(link_cursor, the_tooltip_link_answers_with_the_arrow_and_keeps_the_rest_of_its_handling) {
  arrow_cursor_load();
  ASSERT_EQ(arrow_cursor, LoadCursorW(nullptr, IDC_ARROW));
  rt_window_open(window_main, 100, 100, 770, 482, u"QOR", 0xCA0000);
  rt_hyperlink_control_create_ex(control_target_tooltip_link, 470, 278, 250, 20,
                                 u"Tooltip zu Prog/Dok-Datei (exe/lnk/url/pdf) anzeigen", 0x0000FF,
                                 rt_hyperlink_underline);
  HWND link = rt_control_handle(control_target_tooltip_link);
  const LPARAM over_client = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

  // As created, a hyperlink shows the hand.
  SetCursor(nullptr);
  SendMessageW(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), over_client);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));

  arrow_cursor_install(control_target_tooltip_link);
  ASSERT_NE(link_old_wndproc, nullptr);
  EXPECT_EQ(GetWindowLongPtrW(link, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(arrow_cursor_wndproc));
  SetCursor(nullptr);
  EXPECT_EQ(SendMessageW(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), over_client), 1);
  EXPECT_EQ(GetCursor(), arrow_cursor);

  // Everything else still reaches the hyperlink: its text, and the click event.
  EXPECT_EQ(rt_control_get_text(control_target_tooltip_link), u"Tooltip zu Prog/Dok-Datei (exe/lnk/url/pdf) anzeigen");
  run_loop();
  PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  const auto clicks = control_events(run_loop());
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].object, control_target_tooltip_link);
  EXPECT_EQ(clicks[0].type, rt_control_type_click);
}

TEST_F(link_cursor, installing_on_a_missing_control_changes_nothing) {
  link_old_wndproc = nullptr;
  arrow_cursor_install(control_target_tooltip_link);
  EXPECT_EQ(link_old_wndproc, nullptr);
}

}  // namespace
