// Operations on controls: rows and selection of lists and combo boxes, texts, fonts, place and size,
// visibility, focus, and numbers that name no control.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls_fixture.h"

namespace {

using controls_ops = controls_test;

std::vector<std::u16string> rows_of(int control) {
  std::vector<std::u16string> rows;
  for (int i = 0; i < rt_control_count_items(control); ++i) rows.push_back(rt_control_get_item_text(control, i));
  return rows;
}

using rows = std::vector<std::u16string>;

TEST_F(controls_ops, list_rows_are_inserted_at_their_position_or_appended) {
  rt_listbox_control_create(0, 10, 10, 150, 100);
  rt_control_add_item(0, -1, u"Zeta");
  rt_control_add_item(0, -1, u"Alpha");
  rt_control_add_item(0, 0, u"Oben");
  rt_control_add_item(0, 2, u"Mitte");
  EXPECT_EQ(rows_of(0), (rows{u"Oben", u"Zeta", u"Mitte", u"Alpha"}));
  rt_control_remove_item(0, 1);
  EXPECT_EQ(rows_of(0), (rows{u"Oben", u"Mitte", u"Alpha"}));
  rt_control_remove_item(0, 7);  // no such row
  EXPECT_EQ(rt_control_count_items(0), 3);
  rt_control_clear_items(0);
  EXPECT_EQ(rt_control_count_items(0), 0);
}

TEST_F(controls_ops, rows_appended_in_one_go_follow_the_existing_ones_and_leave_the_list_as_it_was_shown) {
  rt_listbox_control_create(0, 10, 10, 150, 100);
  rt_listbox_control_create(1, 200, 10, 150, 100);
  rt_control_hide(1, 1);
  rt_control_add_item(0, -1, u"erste");
  rt_control_add_items(0, {u"zweite", u"dritte"});
  rt_control_add_items(1, {u"eins", u"zwei"});
  rt_control_add_items(0, {});
  EXPECT_EQ(rows_of(0), (rows{u"erste", u"zweite", u"dritte"}));
  EXPECT_EQ(rows_of(1), (rows{u"eins", u"zwei"}));
  EXPECT_TRUE(IsWindowVisible(rt_control_handle(0)));
  EXPECT_FALSE(IsWindowVisible(rt_control_handle(1)));
}

// A row's text replaced in place: same place, same number of rows, the selection kept where it was,
// a hidden list left hidden; a row that does not exist is left alone.
TEST_F(controls_ops, a_row_s_text_is_replaced_in_place) {
  rt_listbox_control_create(0, 10, 10, 150, 100);
  rt_combobox_control_create(2, 200, 10, 150, 100, CBS_DROPDOWNLIST);
  for (int control : {0, 2}) {
    SCOPED_TRACE(control);
    for (const char16_t* text : {u"eins", u"zwei", u"drei"}) rt_control_add_item(control, -1, text);
    rt_control_set_state(control, 1);
    rt_control_set_item_text(control, 1, u"ZWEI");
    rt_control_set_item_text(control, 2, u"DREI");
    rt_control_set_item_text(control, 3, u"vier");
    rt_control_set_item_text(control, -1, u"null");
    EXPECT_EQ(rows_of(control), (rows{u"eins", u"ZWEI", u"DREI"}));
    EXPECT_EQ(rt_control_get_state(control), 1);
  }
  rt_control_hide(0, 1);
  rt_control_set_item_text(0, 0, u"EINS");
  EXPECT_EQ(rt_control_get_item_text(0, 0), u"EINS");
  EXPECT_FALSE(IsWindowVisible(rt_control_handle(0)));
}

TEST_F(controls_ops, reading_a_row_that_does_not_exist_gives_the_empty_text) {
  rt_listbox_control_create(0, 10, 10, 150, 100);
  rt_control_add_item(0, -1, u"eins");
  rt_control_add_item(0, -1, u"");
  EXPECT_EQ(rt_control_get_item_text(0, 0), u"eins");
  EXPECT_EQ(rt_control_get_item_text(0, 1), u"");
  EXPECT_EQ(rt_control_get_item_text(0, 2), u"") << "the row just past the last one";
  EXPECT_EQ(rt_control_get_item_text(0, -1), u"");
}

TEST_F(controls_ops, the_list_selection_is_minus_one_until_a_row_is_selected_and_scrolled_into_view) {
  HWND list = hwnd_of(rt_listbox_control_create(0, 10, 10, 150, 100));
  for (int i = 0; i < 50; ++i) rt_control_add_item(0, -1, u"Eintrag " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
  EXPECT_EQ(rt_control_get_state(0), -1);
  rt_control_set_state(0, 40);
  EXPECT_EQ(rt_control_get_state(0), 40);
  const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT client{};
  GetClientRect(list, &client);
  EXPECT_LE(top, 40);
  EXPECT_GE(top + client.bottom / height, 40) << "row 40 is in view";
  rt_control_set_state(0, -1);
  EXPECT_EQ(rt_control_get_state(0), -1);
}

TEST_F(controls_ops, a_sorted_combo_box_sorts_rows_added_at_the_end_but_not_rows_put_at_a_position) {
  rt_combobox_control_create(2, 10, 10, 150, 24, 0x142);
  for (const char16_t* text : {u"delta", u"Bravo", u"alpha", u"Charlie"}) rt_control_add_item(2, -1, text);
  EXPECT_EQ(rows_of(2), (rows{u"alpha", u"Bravo", u"Charlie", u"delta"})) << "ascending, ignoring case";
  rt_control_add_item(2, 0, u"zulu");
  EXPECT_EQ(rows_of(2).front(), u"zulu");
  EXPECT_EQ(rt_control_get_state(2), -1);
  rt_control_set_state(2, 2);
  EXPECT_EQ(rt_control_get_state(2), 2);
  EXPECT_EQ(rt_control_get_text(2), u"Bravo");
}

TEST_F(controls_ops, a_multi_line_edit_gives_its_whole_text_with_cr_lf_line_breaks) {
  HWND edit = hwnd_of(rt_edit_control_create_ex(36, 10, 10, 200, 80, u"", 0x200007));
  EXPECT_EQ(GetWindowLongW(edit, GWL_STYLE) & ES_AUTOHSCROLL, 0) << "long lines wrap";
  rt_control_focus(36);
  press_keys({'A'});
  press_keys({VK_RETURN});
  press_keys({'B'});
  run_loop();
  EXPECT_EQ(rt_control_get_text(36), u"a\r\nb");
}

TEST_F(controls_ops, set_text_reaches_the_kinds_that_show_a_text) {
  rt_edit_control_create(1, 10, 10, 100, 24, u"");
  rt_button_control_create(2, 10, 40, 100, 24, u"");
  rt_text_control_create(3, 10, 70, 100, 24, u"");
  rt_hyperlink_control_create_ex(4, 10, 100, 100, 20, u"", 0xFF, 1);
  rt_combobox_control_create(5, 10, 130, 100, 24, 0x142);
  rt_listbox_control_create(6, 200, 10, 100, 100);
  for (int control : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(control);
    rt_control_set_text(control, u"Grüße \"x\"");
    EXPECT_EQ(rt_control_get_text(control), control == 6 ? u"" : u"Grüße \"x\"");
  }
}

TEST_F(controls_ops, the_closed_combo_box_is_exactly_the_given_height_whatever_its_font) {
  HWND combo = hwnd_of(rt_combobox_control_create(2, 10, 10, 139, 24, 0x142));
  auto height = [combo] {
    RECT r{};
    GetWindowRect(combo, &r);
    return r.bottom - r.top;
  };
  EXPECT_EQ(height(), 24);
  HFONT big = CreateFontW(-22, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  rt_control_set_font(2, reinterpret_cast<std::intptr_t>(big));
  EXPECT_EQ(height(), 24);
  rt_control_resize(2, rt_keep, rt_keep, rt_keep, 30);
  EXPECT_EQ(height(), 30);
  rt_control_resize(2, 50, rt_keep, rt_keep, rt_keep);
  EXPECT_EQ(height(), 30);
  rt_window_close(test_window);
  DeleteObject(big);
}

// The rectangle of a control within its window's client area.
RECT place_of(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST_F(controls_ops, resizing_keeps_every_value_given_as_minus_65535) {
  HWND list = hwnd_of(rt_listbox_control_create(0, 10, 10, 270, 375 - 100));
  struct step {
    int x, y, w, h;
    RECT expected;
  };
  const step steps[] = {
      {rt_keep, 40, rt_keep, 245, {10, 40, 280, 285}},
      {rt_keep, 10, rt_keep, 275, {10, 10, 280, 285}},
      {20, rt_keep, 100, rt_keep, {20, 10, 120, 285}},
      {rt_keep, rt_keep, rt_keep, rt_keep, {20, 10, 120, 285}},
  };
  for (const step& s : steps) {
    rt_control_resize(0, s.x, s.y, s.w, s.h);
    const RECT r = place_of(list);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{s.expected.left, s.expected.top, s.expected.right, s.expected.bottom}));
  }
}

TEST_F(controls_ops, a_hidden_control_keeps_its_text_and_rows) {
  HWND list = hwnd_of(rt_listbox_control_create(0, 10, 10, 150, 100));
  rt_control_add_item(0, -1, u"eins");
  rt_control_set_state(0, 0);
  rt_control_hide(0, 1);
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(rt_control_exists(0), 1);
  EXPECT_EQ(rows_of(0), (rows{u"eins"}));
  EXPECT_EQ(rt_control_get_state(0), 0);
  rt_control_hide(0, 0);
  EXPECT_TRUE(IsWindowVisible(list));
}

TEST_F(controls_ops, focus_goes_to_the_control_and_for_a_combo_box_into_its_field) {
  HWND edit = hwnd_of(rt_edit_control_create(1, 10, 10, 100, 24, u"x"));
  HWND combo = hwnd_of(rt_combobox_control_create(2, 10, 40, 100, 24, 0x142));
  rt_control_focus(1);
  EXPECT_EQ(GetFocus(), edit);
  rt_control_focus(2);
  EXPECT_EQ(GetParent(GetFocus()), combo);
  wchar_t name[16] = {};
  GetClassNameW(GetFocus(), name, 16);
  EXPECT_EQ(_wcsicmp(name, L"Edit"), 0);
}

TEST_F(controls_ops, set_font_takes_a_handle_minus_one_for_the_interface_font_and_0_for_the_basic_font) {
  HWND button = hwnd_of(rt_button_control_create(1, 10, 10, 100, 24, u"x"));
  HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  auto font_of = [button] { return reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)); };
  rt_control_set_font(1, reinterpret_cast<std::intptr_t>(font));
  EXPECT_EQ(font_of(), font);
  rt_control_set_font(1, 0);
  EXPECT_EQ(font_of(), nullptr);
  rt_control_set_font(1, -1);
  EXPECT_EQ(font_of(), GetStockObject(DEFAULT_GUI_FONT));
  rt_window_close(test_window);
  DeleteObject(font);
}

TEST_F(controls_ops, operations_on_a_number_that_names_no_control_do_nothing) {
  rt_button_control_create(1, 10, 10, 100, 24, u"x");
  const int none = 77;
  rt_control_hide(none, 1);
  rt_control_disable(none, 1);
  rt_control_focus(none);
  rt_control_set_font(none, -1);
  rt_control_set_text(none, u"x");
  rt_control_set_color(none, 1, 0);
  rt_control_resize(none, 0, 0, 10, 10);
  rt_control_set_tooltip(none, u"x");
  rt_control_add_item(none, -1, u"x");
  rt_control_remove_item(none, 0);
  rt_control_clear_items(none);
  rt_control_set_state(none, 0);
  EXPECT_EQ(rt_control_exists(none), 0);
  EXPECT_EQ(rt_control_get_text(none), u"");
  EXPECT_EQ(rt_control_count_items(none), 0);
  EXPECT_EQ(rt_control_get_item_text(none, 0), u"");
  EXPECT_EQ(rt_control_get_state(none), 0);
  // And row operations on a control that has no rows.
  rt_control_add_item(1, -1, u"x");
  EXPECT_EQ(rt_control_count_items(1), 0);
  EXPECT_EQ(rt_control_get_text(1), u"x");
}

}  // namespace
