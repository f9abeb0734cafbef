// Keyboard shortcuts and Tab movement: taken before the focused control sees the key, and only
// while their window is the active one.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus.h"
#include "shortcuts.h"
#include "ui_loop.h"
#include "window_internal.h"

namespace {

using shortcuts = ui_test;

HWND child(HWND parent, const wchar_t* cls, DWORD style, int id, int y, int height = 22) {
  return CreateWindowExW(0, cls, L"", WS_CHILD | style, 10, y, 120, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::wstring text_of(HWND hwnd) {
  wchar_t buffer[256] = {};
  GetWindowTextW(hwnd, buffer, 256);
  return buffer;
}

std::vector<int> menu_items(const loop_result& seen, int window) {
  std::vector<int> items;
  for (const rt_event_record& e : with_code(seen.events, rt_event_menu))
    if (e.window == window) items.push_back(e.object);
  return items;
}

TEST_F(shortcuts, taken_before_the_focused_edit_sees_the_key) {
  struct key_case {
    const char* name;
    int code;  // registered; 0: none
    WORD key;
    bool shift, ctrl, alt;
    std::vector<int> events;
    std::wstring text;
  };
  const key_case cases[] = {
      {"Return registered", 0x0D, VK_RETURN, false, false, false, {12}, L""},
      {"Return not registered", 0, VK_RETURN, false, false, false, {}, L"\r\n"},
      {"plain letter registered", 0x41, 'A', false, false, false, {12}, L""},
      {"Ctrl+A registered, A pressed", 0x20041, 'A', false, false, false, {}, L"a"},
      {"Ctrl+F", 0x20046, 'F', false, true, false, {12}, L""},
      {"Ctrl+V", 0x20056, 'V', false, true, false, {12}, L""},
      {"Shift+A", 0x10041, 'A', true, false, false, {12}, L""},
      {"Shift+A registered, Ctrl+Shift+A pressed", 0x10041, 'A', true, true, false, {}, L""},
      {"Alt+X", 0x40058, 'X', false, false, true, {12}, L""},
  };
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  // Tall enough for a second line: a multi-line edit refuses a line break that would not show.
  HWND edit = child(rt_window_handle(4), L"Edit", WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, 36, 10, 80);
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWindowTextW(edit, L"");
    SetFocus(edit);
    if (c.code != 0) rt_window_add_shortcut(4, c.code, 12);
    const auto seen = press_posted(c.key, c.shift, c.ctrl, c.alt);
    EXPECT_EQ(menu_items(seen, 4), c.events);
    EXPECT_EQ(text_of(edit), c.text);
    if (c.code != 0) rt_window_remove_shortcut(4, c.code);
  }
  // Removed: the key reaches the field again.
  SetWindowTextW(edit, L"");
  EXPECT_TRUE(menu_items(press_posted(VK_RETURN), 4).empty());
  EXPECT_EQ(text_of(edit), L"\r\n");
}

TEST_F(shortcuts, re_adding_a_key_replaces_its_event_number) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  rt_window_add_shortcut(4, 0x0D, 99);
  rt_window_add_shortcut(4, 0x0D, 12);
  EXPECT_EQ(menu_items(press_posted(VK_RETURN), 4), (std::vector<int>{12}));
}

// A top-level window of this thread that is not a launcher window, as a message box is.
HWND foreign_window() {
  WNDCLASSW c{};
  c.lpfnWndProc = DefWindowProcW;
  c.hInstance = GetModuleHandleW(nullptr);
  c.lpszClassName = L"QOR.Test.Foreign";
  RegisterClassW(&c);
  return CreateWindowExW(0, L"QOR.Test.Foreign", L"foreign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST_F(shortcuts, act_only_while_their_window_is_active) {
  rt_window_open(4, 100, 100, 300, 200, u"QOR", 0xCA0000);
  rt_window_open(2, 450, 100, 300, 200, u"other", 0xCA0000);
  rt_window_add_shortcut(4, 0x20051, 1);
  rt_window_add_shortcut(2, 0x20046, 54);
  HWND foreign = foreign_window();
  struct active_case {
    const char* name;
    HWND active;
    std::vector<int> main_items, other_items;
  };
  const active_case cases[] = {
      {"main window", rt_window_handle(4), {1}, {}},
      {"other launcher window", rt_window_handle(2), {}, {54}},
      {"a window that is not the launcher's", foreign, {}, {}},
  };
  for (const active_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetForegroundWindow(c.active);
    SetFocus(c.active);
    run_loop();
    ASSERT_EQ(GetActiveWindow(), c.active);
    const auto q = press_posted('Q', false, true);
    const auto f = press_posted('F', false, true);
    EXPECT_EQ(menu_items(q, 4), c.main_items);
    EXPECT_EQ(menu_items(f, 2), c.other_items);
    EXPECT_TRUE(menu_items(q, 2).empty());
    EXPECT_TRUE(menu_items(f, 4).empty());
  }
  DestroyWindow(foreign);
}

std::vector<UINT> seen_by_callback;
std::int64_t note_message(HWND, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND) seen_by_callback.push_back(HIWORD(wparam));
  return rt_callback_pass_on;
}

TEST_F(shortcuts, menu_item_popup_item_and_shortcut_with_one_number_raise_one_event) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  HWND hwnd = rt_window_handle(4);
  rt_menu_create(0, hwnd);
  rt_menu_add_title(u"&Datei");
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");
  rt_popup_menu_create(14);
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");
  rt_window_add_shortcut(4, 0x20046, 54);
  rt_window_set_global_callback(note_message);
  seen_by_callback.clear();
  SetFocus(hwnd);
  const auto by_key = press_posted('F', false, true);
  PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(54, 0), 0);  // as the bar and the popup send it
  const auto by_item = run_loop();
  rt_window_set_global_callback(nullptr);
  EXPECT_EQ(with_code(by_key.events, rt_event_menu), with_code(by_item.events, rt_event_menu));
  EXPECT_EQ(menu_items(by_key, 4), (std::vector<int>{54}));
  // The shortcut reaches the window as an accelerator's command, so the global callback sees it.
  EXPECT_EQ(seen_by_callback, (std::vector<UINT>{1, 0}));
}

// The Tab fixture: children in creation order, some of which are no stops.
struct tab_window {
  HWND hwnd = nullptr;
  HWND first_edit, disabled_button, hidden_edit, label, combo, last_button, list;
  tab_window() {
    rt_window_open(4, 100, 100, 400, 400, u"QOR", 0xCA0000);
    hwnd = rt_window_handle(4);
    first_edit = child(hwnd, L"Edit", WS_VISIBLE | WS_TABSTOP, 61, 10);
    disabled_button = child(hwnd, L"Button", WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 66, 40);
    hidden_edit = child(hwnd, L"Edit", WS_TABSTOP, 62, 70);
    label = child(hwnd, L"Static", WS_VISIBLE, 48, 100);
    combo = CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 10, 130, 120, 200,
                            hwnd, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    last_button = child(hwnd, L"Button", WS_VISIBLE | WS_TABSTOP, 67, 160);
    list = child(hwnd, L"ListBox", WS_VISIBLE | WS_TABSTOP, 0, 190);
    SetFocus(first_edit);
    run_loop();
  }
  // The stop that holds the focus: the combo box for its edit field.
  HWND focus_stop() const {
    HWND focus = GetFocus();
    return GetParent(focus) == combo ? combo : focus;
  }
};

TEST_F(shortcuts, tab_and_shift_tab_wrap_through_the_stops_in_creation_order) {
  tab_window w;
  ASSERT_NE(GetWindow(w.combo, GW_CHILD), nullptr);  // the combo box's own edit field
  struct tab_case {
    bool backward;
    std::vector<HWND> order;
  };
  const tab_case cases[] = {
      {false, {w.combo, w.last_button, w.list, w.first_edit, w.combo}},
      {true, {w.list, w.last_button, w.combo, w.first_edit, w.list}},
  };
  for (const tab_case& c : cases) {
    SCOPED_TRACE(c.backward ? "Shift+Tab" : "Tab");
    SetFocus(w.first_edit);
    for (HWND want : c.order) {
      const auto seen = press_posted(VK_TAB, c.backward);
      EXPECT_EQ(w.focus_stop(), want);
      // Focus movement raises no menu event, and the field got no tab character.
      EXPECT_TRUE(with_code(seen.events, rt_event_menu).empty());
    }
    EXPECT_EQ(text_of(w.first_edit), L"");
  }
  // In the combo box's edit field, Tab goes on from the combo box.
  SetFocus(w.combo);
  ASSERT_EQ(GetParent(GetFocus()), w.combo);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.last_button);
  // A stop that becomes enabled and shown joins the order.
  EnableWindow(w.disabled_button, TRUE);
  ShowWindow(w.hidden_edit, SW_SHOW);
  SetFocus(w.first_edit);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.disabled_button);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.hidden_edit);
}

TEST_F(shortcuts, tab_can_be_removed_or_given_an_event) {
  tab_window w;
  rt_window_remove_shortcut(4, 0x09);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.first_edit);
  rt_window_add_shortcut(4, 0x09, 40);
  EXPECT_EQ(menu_items(press_posted(VK_TAB), 4), (std::vector<int>{40}));
  EXPECT_EQ(GetFocus(), w.first_edit);
  // Shift+Tab still moves.
  press_posted(VK_TAB, true);
  EXPECT_EQ(GetFocus(), w.list);
}

TEST_F(shortcuts, a_writable_rich_edit_keeps_tab_alone) {
  ASSERT_NE(LoadLibraryW(L"riched20.dll"), nullptr);
  tab_window w;
  HWND rich = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, 150, 10, 200,
                              60, w.hwnd, reinterpret_cast<HMENU>(70), nullptr, nullptr);
  HWND read_only = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE |
                                   ES_READONLY, 150, 80, 200, 60, w.hwnd, reinterpret_cast<HMENU>(71), nullptr, nullptr);
  ASSERT_TRUE(rich && read_only);
  rt_window_add_shortcut(4, 0x20051, 1);
  SetFocus(rich);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), rich);
  EXPECT_EQ(text_of(rich), L"\t");
  EXPECT_EQ(menu_items(press_posted('Q', false, true), 4), (std::vector<int>{1}));
  press_posted(VK_TAB, true);
  EXPECT_EQ(GetFocus(), w.list);  // Shift+Tab is not Tab alone
  SetFocus(read_only);
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.first_edit);
}

TEST_F(shortcuts, a_control_with_the_hot_key_mark_takes_every_key) {
  tab_window w;
  rt_window_add_shortcut(4, 0x20051, 1);
  SetPropW(w.first_edit, rt_hotkey_mark_property, reinterpret_cast<HANDLE>(1));
  EXPECT_TRUE(menu_items(press_posted('Q', false, true), 4).empty());
  press_posted(VK_TAB);
  EXPECT_EQ(GetFocus(), w.first_edit);
  RemovePropW(w.first_edit, rt_hotkey_mark_property);
  EXPECT_EQ(menu_items(press_posted('Q', false, true), 4), (std::vector<int>{1}));
}

std::vector<WPARAM> ui_state_changes;
std::int64_t note_ui_state(HWND, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_CHANGEUISTATE) ui_state_changes.push_back(wparam);
  // Alt released alone would open the menu mode, whose loop waits for the user.
  if (message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_KEYMENU) return 0;
  return rt_callback_pass_on;
}

TEST_F(shortcuts, a_modifier_shows_the_keyboard_cues) {
  tab_window w;
  rt_window_set_global_callback(note_ui_state);
  const WPARAM show = MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS);
  struct cue_case {
    const char* name;
    WORD key;
    bool shift, ctrl, alt;
    bool told;
  };
  const cue_case cases[] = {
      {"Ctrl", VK_CONTROL, false, true, false, true},
      {"Shift", VK_SHIFT, true, false, false, true},
      {"Alt", VK_MENU, false, false, true, true},
      {"a letter alone", 'K', false, false, false, false},
  };
  for (const cue_case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_state_changes.clear();
    press_posted(c.key, c.shift, c.ctrl, c.alt);
    const bool told = std::find(ui_state_changes.begin(), ui_state_changes.end(), show) != ui_state_changes.end();
    EXPECT_EQ(told, c.told);
  }
  rt_window_set_global_callback(nullptr);
  // Where the system lets cues be hidden at all, they are now shown.
  EXPECT_EQ(SendMessageW(w.hwnd, WM_QUERYUISTATE, 0, 0) & (UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
}

TEST_F(shortcuts, real_key_presses_take_the_same_way) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  HWND hwnd = rt_window_handle(4);
  HWND edit = child(hwnd, L"Edit", WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, 36, 10);
  rt_window_add_shortcut(4, 0x0D, 12);
  rt_window_add_shortcut(4, 0x20043, 3);
  SetForegroundWindow(hwnd);
  SetFocus(edit);
  run_loop();
  ASSERT_EQ(GetForegroundWindow(), hwnd);
  press_keys({VK_RETURN});
  press_keys({VK_CONTROL, 'C'});
  press_keys({'X'});
  const auto seen = run_loop();
  EXPECT_EQ(menu_items(seen, 4), (std::vector<int>{12, 3}));
  EXPECT_EQ(text_of(edit), L"x");
}

}  // namespace
