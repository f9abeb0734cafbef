// Creating controls: native class and styles by kind, numbers, the container, replacement, the
// default font, stacking order, and the handle look-up from the worker thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controls_fixture.h"

namespace {

std::wstring class_of(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
DWORD ex_style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)); }

struct kind_case {
  const char* name;
  std::function<std::intptr_t(int number)> create;
  const wchar_t* window_class;
  DWORD style_set;      // all of these bits
  DWORD style_clear;    // none of these
  DWORD ex_style_set;
};

const kind_case kind_cases[] = {
    // Scroll bars show in the style only while they are needed (see below); a combo box hands its
    // scroll bar and border on to its list.
    {"list box", [](int n) { return rt_listbox_control_create(n, 10, 10, 100, 80); }, L"ListBox",
     WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, LBS_SORT, WS_EX_CLIENTEDGE},
    {"combo box", [](int n) { return rt_combobox_control_create(n, 10, 10, 100, 24, 0x142); }, L"ComboBox",
     CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_TABSTOP, 0, 0},
    {"button", [](int n) { return rt_button_control_create(n, 10, 10, 80, 24, u"OK"); }, L"Button",
     WS_TABSTOP, BS_DEFPUSHBUTTON | BS_MULTILINE, 0},
    {"button ex", [](int n) { return rt_button_control_create_ex(n, 10, 10, 80, 24, u"OK", BS_MULTILINE); },
     L"Button", WS_TABSTOP | BS_MULTILINE, 0, 0},
    {"edit", [](int n) { return rt_edit_control_create(n, 10, 10, 80, 24, u"x"); }, L"Edit",
     WS_TABSTOP | ES_AUTOHSCROLL, ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE},
    {"edit ex", [](int n) { return rt_edit_control_create_ex(n, 10, 10, 80, 60, u"x", 0x200807); }, L"Edit",
     WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_CENTER | ES_RIGHT, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {"text", [](int n) { return rt_text_control_create(n, 10, 10, 80, 20, u"a&b"); }, L"Static", SS_NOPREFIX,
     SS_NOTIFY | WS_TABSTOP, 0},
    {"image", [](int n) { return rt_image_control_create(n, 10, 10, 80, 20, 0); }, L"Static", SS_NOTIFY,
     WS_TABSTOP, 0},
    {"hyperlink", [](int n) { return rt_hyperlink_control_create_ex(n, 10, 10, 80, 20, u"link", 0xFF, 1); },
     L"Static", SS_NOTIFY, WS_TABSTOP, 0},
};

using controls_create = controls_test;

TEST_F(controls_create, each_kind_is_its_native_control_numbered_by_its_identifier) {
  int number = 20;
  for (const kind_case& k : kind_cases) {
    SCOPED_TRACE(k.name);
    HWND hwnd = hwnd_of(k.create(number));
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(rt_control_handle(number), hwnd);
    EXPECT_EQ(rt_control_exists(number), 1);
    EXPECT_EQ(GetDlgCtrlID(hwnd), number);
    EXPECT_EQ(GetParent(hwnd), window);
    EXPECT_EQ(_wcsicmp(class_of(hwnd).c_str(), k.window_class), 0);
    EXPECT_EQ(style_of(hwnd) & (k.style_set | WS_CHILD | WS_VISIBLE), k.style_set | WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(style_of(hwnd) & k.style_clear, 0u);
    EXPECT_EQ(ex_style_of(hwnd) & k.ex_style_set, k.ex_style_set);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
    ++number;
  }
}

TEST_F(controls_create, a_list_box_shows_both_scroll_bars_once_its_rows_need_them) {
  HWND list = hwnd_of(rt_listbox_control_create(1, 10, 10, 100, 80));
  for (int i = 0; i < 30; ++i) rt_control_add_item(1, -1, u"Zeile");
  SendMessageW(list, LB_SETHORIZONTALEXTENT, 350, 0);
  EXPECT_EQ(style_of(list) & (WS_VSCROLL | WS_HSCROLL), static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL));
  RECT outer{};
  GetWindowRect(list, &outer);
  EXPECT_EQ(outer.bottom - outer.top, 80) << "no integral height";
}

TEST_F(controls_create, texts_are_given_to_the_native_control) {
  rt_button_control_create(1, 0, 0, 80, 24, u"Übernehmen");
  rt_text_control_create(2, 0, 30, 80, 24, u" Bitte \"START\"");
  wchar_t text[64] = {};
  GetWindowTextW(rt_control_handle(1), text, 64);
  EXPECT_STREQ(text, L"Übernehmen");
  GetWindowTextW(rt_control_handle(2), text, 64);
  EXPECT_STREQ(text, L" Bitte \"START\"");
}

TEST_F(controls_create, minus_one_picks_a_number_that_names_the_control) {
  const std::intptr_t number = rt_button_control_create(-1, 0, 0, 80, 24, u"x");
  ASSERT_GE(number, 0x40000000);
  HWND hwnd = rt_control_handle(static_cast<int>(number));
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetDlgCtrlID(hwnd), number);
}

TEST(controls_without_window, a_control_created_while_no_window_is_open_does_not_exist) {
  rt_window_services_start();
  EXPECT_EQ(rt_button_control_create(3, 0, 0, 80, 24, u"x"), 0);
  EXPECT_EQ(rt_control_exists(3), 0);
  EXPECT_EQ(rt_control_handle(3), nullptr);
  rt_window_services_end();
}

TEST_F(controls_create, controls_go_into_the_window_opened_last_unless_it_keeps_out) {
  HWND second = hwnd_of(rt_window_open(2, 600, 100, 200, 200, u"Zwei", 0xCA0000));
  rt_button_control_create(1, 0, 0, 80, 24, u"x");
  EXPECT_EQ(GetParent(rt_control_handle(1)), second);
  rt_window_open(3, 600, 400, 200, 200, u"Drei", 0xCA0000 | 8);
  rt_button_control_create(2, 0, 0, 80, 24, u"x");
  EXPECT_EQ(GetParent(rt_control_handle(2)), second);
}

TEST_F(controls_create, the_controls_go_with_their_window) {
  HWND button = hwnd_of(rt_button_control_create(1, 0, 0, 80, 24, u"x"));
  rt_window_close(test_window);
  EXPECT_FALSE(IsWindow(button));
  EXPECT_EQ(rt_control_exists(1), 0);
  EXPECT_EQ(rt_control_handle(1), nullptr);
}

LRESULT CALLBACK refuse_windows(int code, WPARAM wparam, LPARAM lparam) {
  return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wparam, lparam);
}

// Refuses every window the thread creates while it is installed.
struct refuse_creation {
  HHOOK hook = SetWindowsHookExW(WH_CBT, refuse_windows, nullptr, GetCurrentThreadId());
  ~refuse_creation() { UnhookWindowsHookEx(hook); }
};

TEST_F(controls_create, a_failed_create_leaves_the_old_control_and_a_new_one_replaces_it) {
  HWND old = hwnd_of(rt_edit_control_create(5, 10, 10, 80, 24, u"alt"));
  ASSERT_NE(old, nullptr);
  {
    refuse_creation refuse;
    ASSERT_NE(refuse.hook, nullptr);
    EXPECT_EQ(rt_edit_control_create(5, 10, 10, 80, 24, u"neu"), 0);
  }
  EXPECT_EQ(rt_control_handle(5), old);
  EXPECT_TRUE(IsWindow(old));
  EXPECT_EQ(rt_control_get_text(5), u"alt");

  HWND replacement = hwnd_of(rt_edit_control_create(5, 10, 10, 80, 24, u"neu"));
  ASSERT_NE(replacement, nullptr);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(rt_control_handle(5), replacement);
  EXPECT_EQ(rt_control_get_text(5), u"neu");
}

TEST_F(controls_create, replacing_a_focused_control_raises_nothing_and_drops_its_queued_events) {
  rt_edit_control_create(5, 10, 10, 80, 24, u"alt");
  rt_control_focus(5);  // queues its focus events
  rt_edit_control_create(5, 10, 10, 80, 24, u"neu");
  EXPECT_TRUE(control_events(run_loop()).empty());
}

TEST_F(controls_create, earlier_controls_lie_above_later_ones_and_a_replaced_one_goes_to_the_bottom) {
  HWND first = hwnd_of(rt_button_control_create(1, 10, 10, 100, 40, u"1"));
  HWND second = hwnd_of(rt_button_control_create(2, 50, 20, 100, 40, u"2"));
  HWND third = hwnd_of(rt_button_control_create(3, 200, 20, 50, 40, u"3"));
  EXPECT_EQ(GetWindow(window, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
  EXPECT_EQ(ChildWindowFromPoint(window, {60, 30}), first);

  HWND again = hwnd_of(rt_button_control_create(1, 10, 10, 100, 40, u"1"));
  EXPECT_EQ(GetWindow(window, GW_CHILD), second);
  EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), again);
  EXPECT_EQ(ChildWindowFromPoint(window, {60, 30}), second);
}

TEST_F(controls_create, the_default_font_applies_to_controls_created_after_it_is_set) {
  HFONT font = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  HWND before = hwnd_of(rt_button_control_create(1, 0, 0, 80, 24, u"x"));
  rt_control_set_font(-1, reinterpret_cast<std::intptr_t>(font));
  HWND after = hwnd_of(rt_edit_control_create(2, 0, 30, 80, 24, u"x"));
  rt_control_set_font(-1, -1);
  HWND back = hwnd_of(rt_text_control_create(3, 0, 60, 80, 24, u"x"));
  auto font_of = [](HWND h) { return reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); };
  EXPECT_EQ(font_of(before), GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(font_of(after), font);
  EXPECT_EQ(font_of(back), GetStockObject(DEFAULT_GUI_FONT));
  rt_window_close(test_window);
  DeleteObject(font);
}

// The worker thread reads handles while the main thread creates and replaces controls: every handle
// it sees is 0 or one that the main thread made for that number.
TEST_F(controls_create, the_handle_look_up_is_safe_from_another_thread_during_creation) {
  constexpr int numbers = 80;
  std::atomic<bool> stop{false};
  std::vector<std::vector<HWND>> seen(numbers);
  std::thread reader([&] {
    while (!stop.load()) {
      for (int n = 0; n < numbers; ++n) {
        HWND h = rt_control_handle(n);
        auto& list = seen[static_cast<std::size_t>(n)];
        if (h != nullptr && (list.empty() || list.back() != h)) list.push_back(h);
      }
    }
  });
  std::vector<std::vector<HWND>> made(numbers);
  for (int round = 0; round < 3; ++round)
    for (int n = 0; n < numbers; ++n)
      made[static_cast<std::size_t>(n)].push_back(
          hwnd_of(rt_button_control_create(n, (n % 10) * 40, (n / 10) * 30, 40, 30, u"x")));
  Sleep(20);
  stop = true;
  reader.join();
  for (int n = 0; n < numbers; ++n) {
    const auto& by_main = made[static_cast<std::size_t>(n)];
    for (HWND h : seen[static_cast<std::size_t>(n)])
      EXPECT_NE(std::find(by_main.begin(), by_main.end(), h), by_main.end()) << "control " << n;
    ASSERT_FALSE(seen[static_cast<std::size_t>(n)].empty());
    EXPECT_EQ(seen[static_cast<std::size_t>(n)].back(), by_main.back());
  }
}

TEST_F(controls_create, the_handle_look_up_finds_nothing_for_unused_numbers) {
  EXPECT_EQ(rt_control_handle(0), nullptr);
  EXPECT_EQ(rt_control_handle(1023), nullptr);
  EXPECT_EQ(rt_control_handle(5000), nullptr);
  EXPECT_EQ(rt_control_handle(-5), nullptr);
  EXPECT_EQ(rt_control_exists(-5), 0);
}

}  // namespace
