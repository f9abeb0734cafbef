// Menus: building a bar level by level while it is attached, item texts and states, popups.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus.h"
#include "ui_loop.h"
#include "window_internal.h"

namespace {

using menus = ui_test;

std::wstring item_text(HMENU menu, UINT position) {
  wchar_t buffer[256] = {};
  GetMenuStringW(menu, position, buffer, 256, MF_BYPOSITION);
  return buffer;
}

// One line per item: its text, or "-" for a separator, and ">" before a submenu's own lines.
void describe(HMENU menu, std::vector<std::wstring>& out, const std::wstring& indent = L"") {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const auto position = static_cast<UINT>(i);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    if (info.fType & MFT_SEPARATOR) {
      out.push_back(indent + L"-");
    } else if (info.hSubMenu != nullptr) {
      out.push_back(indent + item_text(menu, position));
      describe(info.hSubMenu, out, indent + L">");
    } else {
      out.push_back(indent + std::to_wstring(info.wID) + L" " + item_text(menu, position));
    }
  }
}

TEST_F(menus, a_bar_built_in_levels_shows_from_its_first_title_on) {
  rt_window_open(4, 100, 100, 770, 482, u"QOR", 0xCA0000);
  HWND hwnd = rt_window_handle(4);
  HMENU bar = rt_menu_create(0, hwnd);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(rt_menu_handle(0), bar);
  EXPECT_EQ(GetMenu(hwnd), nullptr);  // not attached yet
  rt_menu_add_title(u"&Datei");
  EXPECT_EQ(GetMenu(hwnd), bar);
  rt_menu_add_item(2, u"&Bearbeiten markierten Eintrag\tCtrl+E");
  rt_menu_add_separator();
  rt_menu_add_item(1, u"Been&den\tCtrl+Q");
  rt_menu_add_title(u"&?");
  rt_menu_add_item(55, u"&About QOR");
  HMENU topics = rt_menu_open_submenu(u"&Hilfe zu ...");
  ASSERT_NE(topics, nullptr);
  rt_menu_add_item(56, u"Programme und &Grafikdateien");
  rt_menu_open_submenu(u"tiefer");
  rt_menu_add_item(60, u"ganz unten");
  rt_menu_close_submenu();
  rt_menu_add_item(57, u"&Projekte");
  rt_menu_close_submenu();
  rt_menu_add_item(58, u"wieder oben");
  rt_menu_close_submenu();  // nothing open: stays where it is
  rt_menu_add_item(59, u"noch oben");
  // A new title closes what is open and goes back to the top level.
  rt_menu_open_submenu(u"offen");
  rt_menu_add_title(u"E&xtras");
  rt_menu_add_item(47, u"Microsoft &Calculator");

  std::vector<std::wstring> lines;
  describe(bar, lines);
  const std::vector<std::wstring> want{
      L"&Datei",
      L">2 &Bearbeiten markierten Eintrag\tCtrl+E",
      L">-",
      L">1 Been&den\tCtrl+Q",
      L"&?",
      L">55 &About QOR",
      L">&Hilfe zu ...",
      L">>56 Programme und &Grafikdateien",
      L">>tiefer",
      L">>>60 ganz unten",
      L">>57 &Projekte",
      L">58 wieder oben",
      L">59 noch oben",
      L">offen",
      L"E&xtras",
      L">47 Microsoft &Calculator",
  };
  EXPECT_EQ(lines, want);
  EXPECT_EQ(GetMenu(hwnd), bar);
}

// The bar is drawn once the program waits, not after every title; by then it shows every title.
TEST_F(menus, titles_added_to_an_attached_bar_show_once_the_program_waits) {
  rt_window_open(4, 100, 100, 770, 482, u"QOR", 0xCA0000);
  HWND hwnd = rt_window_handle(4);
  rt_menu_create(0, hwnd);
  for (const char16_t* title : {u"&Datei", u"&Bearbeiten", u"E&xtras", u"&?"}) {
    rt_menu_add_title(title);
    rt_menu_add_item(1, u"Eintrag");
  }
  PostMessageW(hwnd, WM_NULL, 0, 0);
  run_loop();
  RECT first{}, last{};
  ASSERT_TRUE(GetMenuItemRect(hwnd, GetMenu(hwnd), 0, &first));
  ASSERT_TRUE(GetMenuItemRect(hwnd, GetMenu(hwnd), 3, &last));
  EXPECT_GT(last.right - last.left, 0);
  EXPECT_GT(last.left, first.right - 1);  // on the same bar, after the first title
  EXPECT_EQ(last.top, first.top);
}

TEST_F(menus, item_text_and_disabling_by_command_number) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  HMENU bar = rt_menu_create(0, rt_window_handle(4));
  rt_menu_add_title(u"&Datei");
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");
  rt_menu_open_submenu(u"sub");
  rt_menu_add_item(56, u"tief");
  HMENU popup = rt_popup_menu_create(14);
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");

  rt_menu_item_set_text(0, 54, u"&Suche ausblenden\tCtrl+F");
  rt_menu_item_set_text(0, 56, u"anders");  // found inside the submenu too
  HMENU file = GetSubMenu(bar, 0);
  EXPECT_EQ(item_text(file, 0), L"&Suche ausblenden\tCtrl+F");
  EXPECT_EQ(item_text(GetSubMenu(file, 1), 0), L"anders");
  EXPECT_EQ(item_text(popup, 0), L"&Suche Eintrag\tCtrl+F");

  rt_menu_item_disable(0, 54, 1);
  EXPECT_TRUE(GetMenuState(bar, 54, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(popup, 54, MF_BYCOMMAND) & MF_GRAYED);  // the popup's item is another item
  rt_menu_item_disable(0, 54, 0);
  EXPECT_FALSE(GetMenuState(bar, 54, MF_BYCOMMAND) & MF_GRAYED);
}

// Keys for a menu, posted from inside its own loop (a thread timer runs there). The menu's loop
// takes every key message of the thread, whichever window it is posted to.
std::vector<WORD> popup_keys;
HWND popup_key_target = nullptr;
VOID CALLBACK press_in_popup(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  for (WORD key : popup_keys) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(popup_key_target, WM_KEYDOWN, key, 1 | scan);
    PostMessageW(popup_key_target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan | (3u << 30)));
  }
}

TEST_F(menus, numbers_replace_and_empty_numbers_do_nothing) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  HWND hwnd = rt_window_handle(4);
  HMENU first = rt_menu_create(0, hwnd);
  rt_menu_add_title(u"&Datei");
  HMENU second = rt_menu_create(0, hwnd);
  EXPECT_FALSE(IsMenu(first));
  EXPECT_EQ(GetMenu(hwnd), nullptr);  // the old bar is gone, the new one is not attached yet
  EXPECT_EQ(rt_menu_handle(0), second);
  HMENU popup = rt_popup_menu_create(14);
  HMENU popup_again = rt_popup_menu_create(14);
  EXPECT_FALSE(IsMenu(popup));
  EXPECT_TRUE(IsMenu(popup_again));
  const HMENU picked = rt_popup_menu_create(-1);
  EXPECT_TRUE(IsMenu(picked));

  EXPECT_EQ(rt_menu_handle(3), nullptr);
  rt_menu_item_set_text(3, 1, u"x");
  rt_menu_item_disable(3, 1, 1);
  EXPECT_EQ(rt_popup_menu_show(3, hwnd, 10, 10), 0);
  EXPECT_TRUE(with_code(run_loop().events, rt_event_menu).empty());

  // A bar goes with its window.
  rt_menu_create(0, hwnd);
  rt_menu_add_title(u"&Datei");
  rt_window_close(4);
  EXPECT_EQ(rt_menu_handle(0), nullptr);
  // Building after that adds nothing anywhere.
  rt_menu_add_item(1, u"nowhere");
  EXPECT_EQ(GetMenuItemCount(popup_again), 0);
}

TEST_F(menus, a_popup_choice_arrives_as_a_menu_event_of_its_owner) {
  struct popup_case {
    const char* name;
    std::vector<WORD> keys;
    std::vector<int> items;
  };
  const popup_case cases[] = {
      {"first item", {VK_DOWN, VK_RETURN}, {2}},
      {"past the separator", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {54}},
      {"dismissed", {VK_ESCAPE}, {}},
  };
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  rt_window_open(2, 600, 100, 200, 200, u"other", 0xCA0000);
  HWND owner = rt_window_handle(4);
  rt_popup_menu_create(14);
  rt_menu_add_item(2, u"&Bearbeiten markierten Eintrag\tCtrl+E");
  rt_menu_add_item(3, u"&Kopieren markierten Eintrag\tCtrl+C");
  rt_menu_add_separator();
  rt_menu_add_item(54, u"&Suche Eintrag\tCtrl+F");
  for (const popup_case& c : cases) {
    SCOPED_TRACE(c.name);
    rt_window_activate(2);
    run_loop();
    popup_keys = c.keys;
    popup_key_target = owner;
    SetTimer(nullptr, 0, 50, press_in_popup);
    const int chosen = rt_popup_menu_show(14, owner, 150, 150);
    EXPECT_EQ(GetForegroundWindow(), owner);  // brought to the front for the popup
    std::vector<int> items;
    for (const rt_event_record& e : with_code(run_loop().events, rt_event_menu)) {
      EXPECT_EQ(e.window, 4);
      items.push_back(e.object);
    }
    EXPECT_EQ(items, c.items);
    // The show says what was chosen: the item's command, 0 for none.
    EXPECT_EQ(chosen, c.items.empty() ? 0 : c.items.front());
  }
}

// Clicks the popup's first item with one button, from inside the popup's own loop, and notes where
// the item showed. A guard closes the popup should the click miss, so that the test cannot hang.
struct popup_click {
  HMENU menu = nullptr;
  bool right = false;
  RECT first_item{};
  UINT_PTR guard = 0;
};
popup_click clicking;

VOID CALLBACK end_popup(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

VOID CALLBACK click_in_popup(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  GetMenuItemRect(nullptr, clicking.menu, 0, &clicking.first_item);
  const RECT& r = clicking.first_item;
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  INPUT press[2]{};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = clicking.right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  press[1].mi.dwFlags = clicking.right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  SendInput(2, press, sizeof(INPUT));
  clicking.guard = SetTimer(nullptr, 0, 3000, end_popup);
}

TEST_F(menus, a_popup_shows_at_its_point_and_either_mouse_button_chooses) {
  rt_window_open(4, 100, 100, 400, 300, u"QOR", 0xCA0000);
  HWND owner = rt_window_handle(4);
  clicking.menu = rt_popup_menu_create(14);
  rt_menu_add_item(2, u"&Bearbeiten markierten Eintrag\tCtrl+E");
  rt_menu_add_item(3, u"&Kopieren markierten Eintrag\tCtrl+C");
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right button" : "left button");
    run_loop();
    clicking.right = right;
    clicking.first_item = {};
    SetTimer(nullptr, 0, 50, click_in_popup);
    EXPECT_EQ(rt_popup_menu_show(14, owner, 150, 150), 2);
    KillTimer(nullptr, clicking.guard);
    // The first item lies at the upper left corner, inside the popup's frame.
    EXPECT_GE(clicking.first_item.left, 150);
    EXPECT_LE(clicking.first_item.left, 160);
    EXPECT_GE(clicking.first_item.top, 150);
    EXPECT_LE(clicking.first_item.top, 160);
    std::vector<int> items;
    for (const rt_event_record& e : with_code(run_loop().events, rt_event_menu)) items.push_back(e.object);
    EXPECT_EQ(items, std::vector<int>{2});
  }
  SetCursorPos(1200, 1000);
}

}  // namespace
