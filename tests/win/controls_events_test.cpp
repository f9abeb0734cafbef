// Control events from real input: types by kind, the queue folding a repeated event while the
// bound procedures run for each, and nothing for the program's own changes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls_fixture.h"

namespace {

using controls_events = controls_test;

using types = std::vector<int>;

int count_of(const std::vector<int>& list, int value) {
  return static_cast<int>(std::count(list.begin(), list.end(), value));
}

// The middle of a list row, in the list's client coordinates.
POINT row_middle(HWND list, int row) {
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return {item.left + 20, (item.top + item.bottom) / 2};
}

POINT row_on_screen(HWND list, int row) {
  const POINT p = row_middle(list, row);
  return on_screen(list, p.x, p.y);
}

HWND make_list(int number) {
  HWND list = hwnd_of(rt_listbox_control_create(number, 10, 10, 150, 120));
  for (const char16_t* text : {u"Anton", u"Berta", u"Cäsar", u"Dora"}) rt_control_add_item(number, -1, text);
  return list;
}

TEST_F(controls_events, a_list_click_reaches_the_loop_once_while_the_procedures_run_for_each_report) {
  HWND list = make_list(1);
  click_at(row_on_screen(list, 1));
  const loop_result r = run_loop();
  const auto events = control_events(r);
  ASSERT_EQ(events.size(), 1u) << "types " << ::testing::PrintToString(types_of(events));
  EXPECT_EQ(events[0], (rt_event_record{rt_event_control, 1, test_window, 0}));
  // The list's own selection report and the layer's click report: both run the procedures.
  EXPECT_EQ(types_of(raised()), (types{0, 0}));
  EXPECT_EQ(rt_control_get_state(1), 1);
}

TEST_F(controls_events, a_click_on_the_selected_row_is_still_a_click) {
  HWND list = make_list(1);
  rt_control_set_state(1, 2);
  click_at(row_on_screen(list, 2));
  EXPECT_EQ(types_of(control_events(run_loop())), (types{0}));
}

TEST_F(controls_events, a_right_click_in_a_list_raises_type_1_and_keeps_the_selection) {
  HWND list = make_list(1);
  rt_control_set_state(1, 0);
  click_at(row_on_screen(list, 2), true);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{1}));
  EXPECT_EQ(types_of(raised()), (types{1}));
  EXPECT_EQ(rt_control_get_state(1), 0);
}

TEST_F(controls_events, a_double_click_on_a_list_row_raises_the_click_then_type_2) {
  HWND list = make_list(1);
  double_click_at(row_on_screen(list, 3));
  EXPECT_EQ(types_of(control_events(run_loop())), (types{0, 2}));
  EXPECT_EQ(rt_control_get_state(1), 3);
}

// Presses the left button at from, moves by (dx, dy) in steps while it is held, and releases.
void drag(POINT from, int dx, int dy) {
  mouse_to(from);
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  for (int step = 1; step <= 4; ++step) mouse_to({from.x + dx * step / 4, from.y + dy * step / 4});
  send_mouse(MOUSEEVENTF_LEFTUP);
  park_mouse();
}

TEST_F(controls_events, dragging_from_a_list_row_raises_the_drag_start_and_no_click) {
  HWND list = make_list(1);
  rt_control_set_state(1, 0);
  const int distance = GetSystemMetrics(SM_CXDRAG) + 6;
  drag(row_on_screen(list, 0), distance, 0);
  run_loop();
  EXPECT_EQ(count_of(types_of(raised()), rt_control_type_drag), 1);
  // Only the list's own selection report may say 0; the release after the drag is no click.
  EXPECT_LE(count_of(types_of(raised()), 0), 1);
}

TEST_F(controls_events, a_move_within_the_drag_distance_is_a_click) {
  HWND list = make_list(1);
  rt_control_set_state(1, 0);
  drag(row_on_screen(list, 0), 1, 0);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{0}));
  EXPECT_EQ(count_of(types_of(raised()), rt_control_type_drag), 0);
}

TEST_F(controls_events, pressing_below_the_last_row_starts_no_drag) {
  HWND list = make_list(1);
  rt_control_set_state(1, 0);
  RECT client{};
  GetClientRect(list, &client);
  drag(on_screen(list, 20, client.bottom - 5), 30, 0);
  run_loop();
  EXPECT_EQ(count_of(types_of(raised()), rt_control_type_drag), 0);
}

TEST_F(controls_events, keys_in_a_list_change_the_selection_with_type_0) {
  make_list(1);
  rt_control_set_state(1, 0);
  rt_control_focus(1);
  run_loop();
  press_keys({VK_DOWN});
  EXPECT_EQ(types_of(control_events(run_loop())), (types{0}));
  EXPECT_EQ(rt_control_get_state(1), 1);
}

TEST_F(controls_events, a_button_click_raises_type_0_and_a_disabled_button_nothing) {
  HWND button = hwnd_of(rt_button_control_create(3, 200, 10, 80, 30, u"START"));
  click_at(on_screen(button, 40, 15));
  EXPECT_EQ(control_events(run_loop()), (std::vector<rt_event_record>{{rt_event_control, 3, test_window, 0}}));
  rt_control_disable(3, 1);
  click_at(on_screen(button, 40, 15));
  EXPECT_TRUE(control_events(run_loop()).empty());
  rt_control_disable(3, 0);
  click_at(on_screen(button, 40, 15));
  EXPECT_EQ(control_events(run_loop()).size(), 1u);
}

TEST_F(controls_events, an_edit_raises_its_focus_types_and_every_notification_code) {
  rt_edit_control_create(4, 10, 10, 150, 24, u"");
  rt_button_control_create(5, 10, 50, 80, 24, u"x");
  rt_control_focus(4);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_focus, EN_SETFOCUS}));
  press_keys({'A'});
  EXPECT_EQ(types_of(control_events(run_loop())), (types{EN_UPDATE, EN_CHANGE}));
  rt_control_focus(5);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_focus_lost, EN_KILLFOCUS}));
  EXPECT_EQ(rt_control_get_text(4), u"a");
}

struct combo_fixture : controls_test {
  HWND combo = nullptr;
  void SetUp() override {
    controls_test::SetUp();
    combo = hwnd_of(rt_combobox_control_create(2, 10, 10, 150, 24, 0x142));
    rt_button_control_create(5, 10, 200, 80, 24, u"x");
    for (const char16_t* text : {u"Gamma", u"Alpha", u"Beta"}) rt_control_add_item(2, -1, text);
    run_loop();
    raised().clear();
  }
};

using controls_combo = combo_fixture;

std::vector<std::u16string>& texts_read_by_procedure() {
  static std::vector<std::u16string> texts;
  return texts;
}

TEST_F(controls_combo, the_text_is_the_chosen_item_and_after_typing_the_field_text) {
  texts_read_by_procedure().clear();
  // A procedure runs while the combo box reports the choice, before the field shows it.
  rt_event_bind(rt_event_control, [] {
    if (rt_event_object() == 2 && rt_event_type() == rt_control_type_change)
      texts_read_by_procedure().push_back(rt_control_get_text(2));
  }, test_window);
  rt_control_focus(2);
  run_loop();
  raised().clear();
  press_keys({VK_DOWN});  // the first row of the sorted list
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_change}));
  EXPECT_EQ(rt_control_get_state(2), 0);
  EXPECT_EQ(rt_control_get_text(2), u"Alpha");
  EXPECT_EQ(texts_read_by_procedure(), (std::vector<std::u16string>{u"Alpha"}));

  press_keys({VK_END});
  press_keys({'X'});
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_change}));
  EXPECT_EQ(rt_control_get_text(2), u"Alphax");
}

TEST_F(controls_combo, the_chosen_item_counts_until_the_user_types_even_when_the_program_sets_the_field) {
  rt_control_focus(2);
  press_keys({VK_DOWN});
  press_keys({VK_DOWN});
  run_loop();
  EXPECT_EQ(rt_control_get_text(2), u"Beta");
  raised().clear();
  // The clear button of the search bar: empty field, then the chosen row taken out and put back.
  rt_control_set_text(2, u"");
  EXPECT_EQ(rt_control_get_text(2), u"Beta");
  rt_control_remove_item(2, 1);
  rt_control_add_item(2, 1, u"Beta");
  EXPECT_EQ(rt_control_get_state(2), -1);
  EXPECT_EQ(rt_control_get_text(2), u"");
  EXPECT_TRUE(raised().empty());
}

TEST_F(controls_combo, the_field_raises_focus_types) {
  rt_control_focus(2);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_focus}));
  rt_control_focus(5);
  EXPECT_EQ(types_of(control_events(run_loop())), (types{rt_control_type_focus_lost}));
}

// The program's own changes, each on a control that would report it if the user made it.
struct own_change {
  const char* name;
  std::function<void()> change;
};

TEST_F(controls_events, the_programs_own_changes_raise_nothing) {
  make_list(1);
  rt_combobox_control_create(2, 200, 10, 150, 24, 0x142);
  rt_control_add_item(2, -1, u"eins");
  rt_control_add_item(2, -1, u"zwei");
  rt_edit_control_create(4, 10, 150, 150, 24, u"");
  rt_edit_control_create_ex(6, 10, 180, 150, 60, u"", 0x200807);
  rt_control_focus(2);
  run_loop();
  const own_change changes[] = {
      {"edit text", [] { rt_control_set_text(4, u"neu"); }},
      {"read-only edit text", [] { rt_control_set_text(6, u"Zeile 1\r\nZeile 2"); }},
      {"list selection", [] { rt_control_set_state(1, 2); }},
      {"list selection removed", [] { rt_control_set_state(1, -1); }},
      {"list row added", [] { rt_control_add_item(1, 0, u"Emil"); }},
      {"list row removed", [] { rt_control_remove_item(1, 0); }},
      {"combo field text", [] { rt_control_set_text(2, u"zw"); }},
      {"combo row chosen", [] { rt_control_set_state(2, 1); }},
      {"combo row added", [] { rt_control_add_item(2, 0, u"drei"); }},
      {"combo chosen row removed", [] { rt_control_remove_item(2, 2); }},
      {"combo rows cleared", [] { rt_control_clear_items(2); }},
      {"focused combo disabled", [] { rt_control_disable(2, 1); }},
      {"focused edit disabled", [] {
         rt_control_focus(4);
         run_loop();
         raised().clear();
         rt_control_disable(4, 1);
       }},
  };
  for (const own_change& c : changes) {
    SCOPED_TRACE(c.name);
    raised().clear();
    c.change();
    EXPECT_TRUE(raised().empty()) << ::testing::PrintToString(types_of(raised()));
    EXPECT_TRUE(control_events(run_loop()).empty());
  }
  EXPECT_EQ(rt_control_get_text(4), u"neu");
}

struct image_fixture : controls_test {
  HBITMAP picture = nullptr;
  HWND image = nullptr;
  void SetUp() override {
    controls_test::SetUp();
    picture = opaque_bitmap(32, 32, RGB(0, 128, 0));
    image = hwnd_of(rt_image_control_create(8, 200, 100, 0, 0, reinterpret_cast<std::intptr_t>(picture)));
    run_loop();
    raised().clear();
  }
  void TearDown() override {
    controls_test::TearDown();
    DeleteObject(picture);
  }
  POINT middle() const { return on_screen(image, 16, 16); }
};

using controls_image_events = image_fixture;

struct mouse_case {
  const char* name;
  std::function<void(POINT)> act;
  types expected;  // as the loop sees them
};

TEST_F(controls_image_events, the_mouse_on_an_image_raises_its_types) {
  const int distance = GetSystemMetrics(SM_CXDRAG) + 6;
  const mouse_case cases[] = {
      {"click", [](POINT p) { click_at(p); }, {0}},
      {"double click", [](POINT p) { double_click_at(p); }, {0, 2}},
      {"right click", [](POINT p) { click_at(p, true); }, {1}},
      {"right double click", [](POINT p) { double_click_at(p, true); }, {1, 3}},
      {"drag", [distance](POINT p) { drag({p.x - distance / 2, p.y}, distance, 0); }, {0, rt_control_type_drag}},
  };
  for (const mouse_case& c : cases) {
    SCOPED_TRACE(c.name);
    Sleep(GetDoubleClickTime() + 50);  // no double click with the case before
    c.act(middle());
    EXPECT_EQ(types_of(control_events(run_loop())), c.expected);
  }
}

TEST_F(controls_image_events, a_disabled_image_raises_nothing) {
  rt_control_disable(8, 1);
  click_at(middle());
  click_at(middle(), true);
  EXPECT_TRUE(control_events(run_loop()).empty());
}

TEST_F(controls_events, an_empty_image_above_a_hyperlink_takes_its_clicks) {
  HWND hotspot = hwnd_of(rt_image_control_create(38, 100, 10, 160, 20, 0));
  HWND link = hwnd_of(rt_hyperlink_control_create_ex(37, 100, 10, 160, 20, u"www.example.org", RGB(255, 0, 0), 1));
  ASSERT_NE(hotspot, nullptr);
  ASSERT_NE(link, nullptr);
  click_at(on_screen(link, 20, 10));
  EXPECT_EQ(control_events(run_loop()), (std::vector<rt_event_record>{{rt_event_control, 38, test_window, 0}}));
}

TEST_F(controls_events, a_hyperlink_raises_type_0_when_the_left_button_is_released_over_it) {
  HWND link = hwnd_of(rt_hyperlink_control_create_ex(37, 100, 10, 160, 20, u"www.example.org", RGB(255, 0, 0), 1));
  click_at(on_screen(link, 20, 10));
  EXPECT_EQ(control_events(run_loop()), (std::vector<rt_event_record>{{rt_event_control, 37, test_window, 0}}));
  // Pressed over it, released elsewhere: no click.
  mouse_to(on_screen(link, 20, 10));
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  mouse_to(on_screen(link, 20, 100));
  send_mouse(MOUSEEVENTF_LEFTUP);
  park_mouse();
  EXPECT_TRUE(control_events(run_loop()).empty());
}

TEST_F(controls_events, text_controls_raise_nothing) {
  HWND text = hwnd_of(rt_text_control_create(41, 10, 10, 200, 20, u" Status"));
  click_at(on_screen(text, 20, 10));
  double_click_at(on_screen(text, 20, 10));
  EXPECT_TRUE(control_events(run_loop()).empty());
}

TEST_F(controls_events, tab_and_shift_tab_wrap_through_the_enabled_shown_stops_in_creation_order) {
  HWND list = make_list(0);
  rt_text_control_create(41, 200, 10, 100, 20, u"Text");
  HWND combo = hwnd_of(rt_combobox_control_create(2, 200, 40, 150, 24, 0x142));
  rt_button_control_create(3, 200, 80, 80, 24, u"aus");
  rt_control_disable(3, 1);
  HWND edit = hwnd_of(rt_edit_control_create(4, 200, 110, 150, 24, u""));
  rt_button_control_create(6, 200, 140, 80, 24, u"versteckt");
  rt_control_hide(6, 1);
  HWND last = hwnd_of(rt_button_control_create(34, 200, 170, 80, 24, u"START"));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  HWND field = info.hwndItem;

  rt_control_focus(0);
  run_loop();
  ASSERT_EQ(GetFocus(), list);
  struct step {
    bool back;
    HWND focus;
  };
  const step steps[] = {{false, field}, {false, edit}, {false, last}, {false, list}, {true, last},
                        {true, edit},   {true, field}, {true, list},  {true, last}};
  int i = 0;
  for (const step& s : steps) {
    SCOPED_TRACE(i++);
    if (s.back) press_keys({VK_SHIFT, VK_TAB});
    else press_keys({VK_TAB});
    run_loop(60);
    EXPECT_EQ(GetFocus(), s.focus);
  }
}

}  // namespace
