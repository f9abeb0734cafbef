// The search bar on a main window as start-up builds it, its colouring, the history in the project
// file, the editing shortcuts and menu items, and the popup button.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cwchar>

#include <algorithm>
#include <string>
#include <vector>

#include "control_colours.h"
#include "controls.h"
#include "edit_shortcuts.h"
#include "fonts.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "popup_button_callback.h"
#include "search_bar.h"
#include "search_history.h"
#include "settings_file.h"
#include "shortcuts.h"
#include "../test_files.h"
#include "real_input.h"
#include "ui_loop.h"
#include "window_record.h"

namespace {

RECT place_of(int control) {
  HWND hwnd = rt_control_handle(control);
  RECT r{};
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};  // x, y, width, height
}

void expect_place(int control, RECT expected) {
  const RECT r = place_of(control);
  EXPECT_EQ(r.left, expected.left) << "x of control " << control;
  EXPECT_EQ(r.top, expected.top) << "y of control " << control;
  EXPECT_EQ(r.right, expected.right) << "width of control " << control;
  EXPECT_EQ(r.bottom, expected.bottom) << "height of control " << control;
}

bool shown(int control) { return IsWindowVisible(rt_control_handle(control)) != 0; }

// The text of the control's plain tooltip; empty when it has none.
std::u16string tooltip_of(int control) {
  HWND target = rt_control_handle(control);
  auto tips = static_cast<HWND>(GetPropW(GetParent(target), L"QOR.ControlTooltips"));
  wchar_t text[256] = {};
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = GetParent(target);
  info.uId = reinterpret_cast<UINT_PTR>(target);
  info.lpszText = text;
  if (tips == nullptr || !SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return u"";
  info.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
  return std::u16string(text, text + wcslen(text));
}

HWND field_of_search_box() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(rt_control_handle(control_search_box), &info);
  return info.hwndItem;
}

std::vector<std::u16string> history_rows() {
  std::vector<std::u16string> rows;
  for (int row = 0; row < rt_control_count_items(control_search_box); ++row)
    rows.push_back(rt_control_get_item_text(control_search_box, row));
  return rows;
}

// Window 4 with the entry list at its place without the bar and the fonts the bar uses, as start-up
// has them before build_search_bar; the project file lies in a fresh folder.
struct search_bar : ui_test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  HWND window = nullptr;
  void SetUp() override {
    ui_test::SetUp();
    launcher_state_init();
    program.project_file = u16(file);
    rt_settings_start();
    rt_font_load(font_standard, u"Arial", 10);
    rt_font_load(font_icon_works, u"Icon-Works Regular", 14);
    rt_font_load(font_software_kit, u"Software Kit 7", 14);
    window = reinterpret_cast<HWND>(rt_window_open(window_main, 100, 100, 800, 482, u"QOR", 0xCA0000));
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    ASSERT_NE(rt_listbox_control_create(control_entry_list, 10, 10, 270, 375), 0);
    run_loop(50);
  }
  void TearDown() override {
    rt_window_set_global_callback(nullptr);
    rt_settings_end();
    ui_test::TearDown();
    rt_fonts_free_all();
  }
  void write_project(const std::string& system_lines) {
    write_bytes(file, "\xEF\xBB\xBF\r\n[System]\r\n" + system_lines);
  }
  std::u16string slot(int n) {
    rt_settings_open(u16(file));
    rt_settings_select_group(u"System");
    std::u16string value = rt_settings_read_string(search_slot_key(n), u"<none>");
    rt_settings_close();
    return value;
  }
};

TEST_F(search_bar, built_and_hidden_as_at_start_up) {
  build_search_bar();
  expect_place(control_entry_list, {10, 40, 270, 345});
  expect_place(control_search_box, {41, 9, 139, 24});
  expect_place(control_search_start_button, {181, 8, 50, 26});
  expect_place(control_search_clear_button, {10, 8, 30, 26});
  expect_place(control_search_next_button, {231, 8, 50, 26});
  const DWORD style = static_cast<DWORD>(GetWindowLongW(rt_control_handle(control_search_box), GWL_STYLE));
  EXPECT_EQ(style & 0x143u, static_cast<DWORD>(CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT));
  struct glyph_case {
    int control;
    std::u16string text;
    int font;
    std::u16string tooltip;
  };
  const glyph_case glyphs[] = {{control_search_box, u"", font_standard, u""},
                               {control_search_start_button, u"K", font_icon_works, u"Suche starten"},
                               {control_search_clear_button, u"_", font_software_kit, u"Suchbegriff löschen"},
                               {control_search_next_button, u"0", font_icon_works, u"Weiter suchen"}};
  for (const glyph_case& g : glyphs) {
    SCOPED_TRACE(g.control);
    EXPECT_EQ(rt_control_get_text(g.control), g.text);
    EXPECT_EQ(tooltip_of(g.control), g.tooltip);
    ASSERT_NE(rt_font_handle(g.font), 0);
    EXPECT_EQ(SendMessageW(rt_control_handle(g.control), WM_GETFONT, 0, 0), static_cast<LRESULT>(rt_font_handle(g.font)));
  }
  // Controls made after the bar take the interface font, not one of the bar's.
  rt_button_control_create(34, 9, 395, 272, 26, u"START");
  EXPECT_EQ(SendMessageW(rt_control_handle(34), WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));

  hide_search_bar();
  expect_place(control_entry_list, {10, 10, 270, 375});
  for (int control : {2, 3, 4, 6}) EXPECT_FALSE(shown(control)) << control;
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
}

TEST_F(search_bar, showing_again_shows_the_continue_button_only_with_a_hit_to_continue) {
  build_search_bar();
  hide_search_bar();
  rt_control_focus(control_search_box);
  for (int from_start : {1, 0}) {
    SCOPED_TRACE(from_start);
    flags.search_from_start = from_start;
    show_search_bar();
    expect_place(control_entry_list, {10, 40, 270, 345});
    EXPECT_TRUE(shown(control_search_box));
    EXPECT_TRUE(shown(control_search_start_button));
    EXPECT_TRUE(shown(control_search_clear_button));
    EXPECT_EQ(shown(control_search_next_button), from_start == 0);
    EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
    hide_search_bar();
  }
}

TEST_F(search_bar, the_field_is_coloured_through_its_record) {
  build_search_bar();
  HWND combo = rt_control_handle(control_search_box);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(combo, GWLP_WNDPROC)), colour_wndproc);
  const control_colour_record& record = control_colour_table[control_search_box];
  EXPECT_EQ(record.used, 1);
  EXPECT_EQ(record.text_colour, 0);
  EXPECT_EQ(record.bk_mode, 1);
  LOGBRUSH brush{};
  ASSERT_NE(GetObjectW(record.brush, sizeof brush, &brush), 0);
  EXPECT_EQ(brush.lbColor, RGB(255, 248, 220));

  const UINT colour_messages[] = {WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX};
  for (UINT message : colour_messages) {
    SCOPED_TRACE(message);
    HDC dc = CreateCompatibleDC(nullptr);
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT answer = SendMessageW(combo, message, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(answer, reinterpret_cast<LRESULT>(record.brush));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    DeleteDC(dc);
  }
  // Every other message still reaches the combo box's own procedure.
  rt_control_set_text(control_search_box, u"Suche");
  EXPECT_EQ(rt_control_get_text(control_search_box), u"Suche");
  rt_control_add_item(control_search_box, -1, u"b");
  rt_control_add_item(control_search_box, -1, u"a");
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"a", u"b"}));

  // As drawn: the edit field shows the back colour.
  rt_control_set_text(control_search_box, u"");
  show_search_bar();
  HWND field = field_of_search_box();
  ASSERT_NE(field, nullptr);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  run_loop(50);
  RECT inside{};
  GetClientRect(field, &inside);
  HDC dc = GetDC(field);
  EXPECT_EQ(GetPixel(dc, inside.right / 2, inside.bottom / 2), RGB(255, 248, 220));
  ReleaseDC(field, dc);
}

TEST_F(search_bar, colouring_refuses_what_it_cannot_hold) {
  build_search_bar();
  const control_colour_record before = control_colour_table[5];
  EXPECT_EQ(control_colours_set(5, RGB(1, 1, 1), 0, 2), 0);  // no such control
  EXPECT_EQ(control_colour_table[5].used, before.used);
  rt_combobox_control_create(9, 300, 9, 100, 24, 0x142);
  EXPECT_EQ(control_colours_set(9, RGB(1, 1, 1), 0, 2), 0);  // beyond the table
  // The one slot for the replaced procedure is held by the search field.
  const WNDPROC list_proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(rt_control_handle(0), GWLP_WNDPROC));
  EXPECT_EQ(control_colours_set(control_entry_list, RGB(1, 1, 1), 0, 2), 0);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(rt_control_handle(0), GWLP_WNDPROC)), list_proc);
  // Colouring the search field again only changes its colours; the field still works.
  EXPECT_EQ(control_colours_set(control_search_box, RGB(10, 20, 30), RGB(200, 0, 0), 2), 1);
  rt_control_set_text(control_search_box, u"weiter");
  EXPECT_EQ(rt_control_get_text(control_search_box), u"weiter");
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(rt_control_handle(control_search_box), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextColor(dc), RGB(200, 0, 0));
  DeleteDC(dc);
}

TEST_F(search_bar, history_goes_to_the_project_file_and_comes_back_sorted) {
  write_project("LID = 3\r\nSearch_00 = gamma\r\nSearch_01 = Alpha\r\nSearch_02 = beta\r\nSearch_20 = zu weit\r\n");
  build_search_bar();
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma"}));
  EXPECT_EQ(rt_control_get_text(control_search_box), u"");
  EXPECT_EQ(rt_control_get_state(control_search_box), -1);

  // Terms found in this run stand at the top and are saved in the order shown.
  rt_control_add_item(control_search_box, 0, u"WORD");
  save_search_history();
  EXPECT_EQ(slot(0), u"WORD");
  EXPECT_EQ(slot(1), u"Alpha");
  EXPECT_EQ(slot(3), u"gamma");
  EXPECT_EQ(slot(4), u"<none>");
  EXPECT_EQ(slot(20), u"zu weit");  // beyond the rows saved: as it was

  rt_control_clear_items(control_search_box);
  load_search_history();
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma", u"WORD"}));
}

TEST_F(search_bar, clearing_empties_field_list_and_slot_values) {
  write_project("LID = 3\r\nSearch_00 = eins\r\nSearch_07 = sieben\r\n");
  build_search_bar();
  rt_control_set_state(control_search_box, 0);
  ASSERT_EQ(rt_control_count_items(control_search_box), 2);
  clear_search_history();
  EXPECT_EQ(rt_control_count_items(control_search_box), 0);
  EXPECT_EQ(rt_control_get_text(control_search_box), u"");
  EXPECT_EQ(slot(0), u"");
  EXPECT_EQ(slot(7), u"");
  EXPECT_EQ(slot(1), u"<none>");
  load_search_history();
  EXPECT_EQ(rt_control_count_items(control_search_box), 0);
}

TEST_F(search_bar, caret_placement_in_the_field) {
  build_search_bar();
  rt_control_set_text(control_search_box, u"Hallo");
  struct range_case {
    int end, start;
    DWORD got_start, got_end;
  };
  const range_case cases[] = {{200, 200, 5, 5}, {3, 1, 1, 3}, {0, 0, 0, 0}};
  for (const range_case& c : cases) {
    SCOPED_TRACE(c.end);
    EXPECT_EQ(combo_select_range(control_search_box, c.end, c.start), 0);
    DWORD start = 99, end = 99;
    SendMessageW(rt_control_handle(control_search_box), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, c.got_start);
    EXPECT_EQ(end, c.got_end);
  }
  EXPECT_EQ(combo_select_range(77, 200, 200), 0);  // no such control: nothing happens
}

std::wstring item_text(HMENU menu, int command) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(command), text, 128, MF_BYCOMMAND);
  return text;
}

bool greyed(int menu, int command) {
  return (GetMenuState(rt_menu_handle(menu), static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

struct search_menus : search_bar {
  void SetUp() override {
    search_bar::SetUp();
    rt_menu_create(main_menu, window);
    rt_menu_add_title(u"&Datei");
    for (int command : {2, 8, 9, 10, 11, 54}) rt_menu_add_item(command, u"item");
    rt_popup_menu_create(entry_popup_menu);
    for (int command : {2, 54}) rt_menu_add_item(command, u"item");
  }
};

TEST_F(search_menus, item_54_names_what_it_will_do_in_both_menus) {
  for (int bar_shown : {1, 0}) {
    SCOPED_TRACE(bar_shown);
    search_item_text_set(bar_shown);
    const std::wstring expected = bar_shown ? L"&Suche ausblenden\tCtrl+F" : L"&Suche Eintrag\tCtrl+F";
    EXPECT_EQ(item_text(rt_menu_handle(main_menu), 54), expected);
    EXPECT_EQ(item_text(rt_menu_handle(entry_popup_menu), 54), expected);
  }
}

TEST_F(search_menus, editing_items_of_the_main_menu_only) {
  edit_menu_disable();
  for (int command : {2, 8, 9, 10, 11}) EXPECT_TRUE(greyed(main_menu, command)) << command;
  EXPECT_FALSE(greyed(main_menu, 54));
  EXPECT_FALSE(greyed(entry_popup_menu, 2));
  edit_menu_enable();
  for (int command : {2, 8, 9, 10, 11}) EXPECT_FALSE(greyed(main_menu, command)) << command;
}

std::vector<std::pair<int, int>> shortcuts_of_main_window() {
  std::vector<std::pair<int, int>> out;
  for (const shortcut_entry& e : window_find(window_main)->shortcuts.entries)
    if (e.action == shortcut_action::raise_event) out.emplace_back(e.code, e.event);
  return out;
}

TEST_F(search_bar, editing_shortcuts_come_in_order_and_go_without_return) {
  using list = std::vector<std::pair<int, int>>;
  const list all{{0x20045, 2}, {0x20043, 3}, {0x20056, 4}, {0x20058, 5}, {0x20044, 7}, {0x2004E, 6}, {0x0D, 12}};
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
  EXPECT_EQ(shortcuts_of_main_window(), all);
  rt_window_add_shortcut(window_main, 0x20046, 54);
  edit_shortcuts_on = 0;
  set_edit_shortcuts();
  EXPECT_EQ(shortcuts_of_main_window(), (list{{0x0D, 12}, {0x20046, 54}}));
  set_edit_shortcuts();  // removing twice changes nothing
  EXPECT_EQ(shortcuts_of_main_window(), (list{{0x0D, 12}, {0x20046, 54}}));
  // Added again: Return keeps its one entry.
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
  EXPECT_EQ(shortcuts_of_main_window().size(), 8u);
  const list again = shortcuts_of_main_window();
  EXPECT_EQ(std::count(again.begin(), again.end(), std::pair<int, int>{0x0D, 12}), 1);
  for (const auto& s : all) EXPECT_NE(std::find(again.begin(), again.end(), s), again.end()) << s.first;
}

// Presses a mouse button on the popup's first item from inside its own loop, lets a message reach
// the owner while the button is down, then releases it. A guard closes the popup should it miss.
struct popup_press {
  HWND owner = nullptr;
  bool right = false;
  int step = 0;
  UINT_PTR guard = 0;
};
popup_press pressing;

void send_button(bool right, bool down) {
  send_mouse(right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                   : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP));
}

VOID CALLBACK end_popup(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

VOID CALLBACK press_in_popup(HWND, UINT, UINT_PTR id, DWORD) {
  switch (pressing.step++) {
    case 0: {
      RECT r{};
      GetMenuItemRect(nullptr, rt_menu_handle(entry_popup_menu), 0, &r);
      SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      send_button(pressing.right, true);
      break;
    }
    case 1:
      SendMessageW(pressing.owner, WM_NULL, 0, 0);
      send_button(pressing.right, false);
      KillTimer(nullptr, id);
      pressing.guard = SetTimer(nullptr, 0, 3000, end_popup);
      break;
    default:
      KillTimer(nullptr, id);
  }
}

TEST_F(search_bar, the_button_that_chose_a_popup_item_is_read_once) {
  rt_popup_menu_create(entry_popup_menu);
  rt_menu_add_item(2, u"&Bearbeiten markierten Eintrag\tCtrl+E");
  rt_menu_add_item(3, u"&Kopieren markierten Eintrag\tCtrl+C");
  rt_window_set_global_callback(popup_button_callback);
  // With the popup closed no message records anything, and every message goes on as usual.
  popup_button = u"";
  EXPECT_EQ(popup_button_callback(window, WM_MOUSEMOVE, 0, 0), rt_callback_pass_on);
  SendMessageW(window, WM_NULL, 0, 0);
  EXPECT_EQ(popup_button, u"");

  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right button" : "left button");
    pressing = {window, right, 0, 0};
    SetTimer(nullptr, 0, 100, press_in_popup);
    rt_popup_menu_show(entry_popup_menu, window, 150, 150);
    KillTimer(nullptr, pressing.guard);
    std::vector<int> items;
    for (const rt_event_record& e : with_code(run_loop().events, rt_event_menu)) items.push_back(e.object);
    EXPECT_EQ(items, std::vector<int>{2});
    EXPECT_EQ(popup_button, right ? u"R" : u"L");
    read_popup_button();
    EXPECT_EQ(popup_right_click, right ? 1 : 0);
    read_popup_button();
    EXPECT_EQ(popup_right_click, 0);
  }
  SetCursorPos(1200, 1000);
}

}  // namespace
