// Numbered windows: opening with the launcher's flags, inner size, position, numbers, queries.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "menus.h"
#include "ui_loop.h"
#include "window_internal.h"

namespace {

using windows = ui_test;

RECT client_of(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

SIZE outer_for(DWORD style, DWORD ex_style, int width, int height) {
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, style, FALSE, ex_style);
  return {r.right - r.left, r.bottom - r.top};
}

TEST_F(windows, flags_give_style_visibility_and_activation) {
  struct flag_case {
    const char* name;
    std::uint32_t flags;
    DWORD style_on;
    DWORD style_off;
    bool visible;
    bool activated;
    bool tool;
  };
  const flag_case cases[] = {
      {"main window", 0xCA0000, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_MAXIMIZEBOX | WS_THICKFRAME | WS_POPUP,
       true, true, false},
      {"message window", 0x80000000, WS_POPUP, WS_CAPTION, true, true, false},
      {"tint window", 0x10000000, WS_CAPTION, WS_SYSMENU | WS_POPUP, false, false, false},
      {"no style bits", 0, WS_CAPTION, WS_SYSMENU, true, true, false},
      {"shown without activation", 0xCA0000 | 0x2000000, WS_CAPTION, WS_CLIPCHILDREN, true, false, false},
      {"tool window", 0xCA0000 | 4, WS_CAPTION, 0, true, true, true},
  };
  for (const flag_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another window is active before, so that "not activated" shows.
    rt_window_open(1, 10, 10, 100, 100, u"before", 0xCA0000);
    ASSERT_EQ(GetActiveWindow(), rt_window_handle(1));
    const auto result = rt_window_open(4, 100, 80, 300, 200, u"probe", c.flags);
    HWND hwnd = rt_window_handle(4);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(result, reinterpret_cast<std::intptr_t>(hwnd));
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    EXPECT_EQ(style & c.style_on, c.style_on);
    EXPECT_EQ(style & c.style_off, 0u);
    EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, c.visible);
    EXPECT_EQ(GetActiveWindow() == hwnd, c.activated);
    EXPECT_EQ((ex_style & WS_EX_TOOLWINDOW) != 0, c.tool);
    // Width and height are the client size while there is no menu bar.
    const RECT client = client_of(hwnd);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 80);
    rt_window_close(4);
    rt_window_close(1);
  }
}

TEST_F(windows, menu_bar_lies_inside_the_inner_height) {
  HWND hwnd = reinterpret_cast<HWND>(rt_window_open(4, 50, 50, 770, 482, u"QOR", 0xCA0000));
  ASSERT_NE(hwnd, nullptr);
  const SIZE outer = outer_for(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 770, 482);
  EXPECT_EQ(rt_window_height(4, 0), outer.cy);
  run_loop();
  rt_menu_create(0, hwnd);
  rt_menu_add_title(u"&Datei");
  rt_menu_add_item(1, u"Been&den\tCtrl+Q");
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetMenuBarInfo(hwnd, OBJID_MENU, 0, &bar));
  const int bar_height = bar.rcBar.bottom - bar.rcBar.top;
  EXPECT_GT(bar_height, 0);
  // The outer size stays; the bar takes its height from the client area.
  EXPECT_EQ(rt_window_height(4, 0), outer.cy);
  EXPECT_EQ(rt_window_width(4, 0), outer.cx);
  EXPECT_EQ(client_of(hwnd).bottom, 482 - bar_height);
  // Attaching the bar moved the client area and changed its size.
  const auto seen = run_loop();
  EXPECT_FALSE(with_code(seen.events, rt_event_size).empty());
  EXPECT_FALSE(with_code(seen.events, rt_event_move).empty());

  // Resizing to an inner height counts the bar in it too.
  ASSERT_NE(rt_window_resize(4, rt_keep, rt_keep, rt_keep, 720), 0);
  EXPECT_EQ(rt_window_height(4, 0), outer_for(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 770, 720).cy);
  EXPECT_EQ(client_of(hwnd).bottom, 720 - bar_height);
}

TEST_F(windows, no_move_or_size_event_while_opening) {
  rt_event_bind(rt_event_move, [] { ADD_FAILURE() << "move procedure ran while opening"; }, rt_event_any);
  for (std::uint32_t flags : {0xCA0000u, 0x80000000u, 0x10000000u}) {
    rt_window_open(4, 30, 30, 200, 100, u"w", flags);
    const auto seen = run_loop();
    EXPECT_TRUE(with_code(seen.events, rt_event_move).empty()) << std::hex << flags;
    EXPECT_TRUE(with_code(seen.events, rt_event_size).empty()) << std::hex << flags;
  }
}

TEST_F(windows, positions_chosen_by_the_system_or_centred) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  rt_window_open(1, rt_keep, 0, 200, 100, u"system", 0xCA0000);
  EXPECT_NE(rt_window_handle(1), nullptr);

  rt_window_open(2, 0, 0, 300, 200, u"centred", 0xCA0000 | 1);
  const int w = rt_window_width(2, 0);
  const int h = rt_window_height(2, 0);
  EXPECT_EQ(rt_window_x(2), work.left + (work.right - work.left - w) / 2);
  EXPECT_EQ(rt_window_y(2), work.top + (work.bottom - work.top - h) / 2);

  rt_window_open(3, 100, 100, 600, 400, u"owner", 0xCA0000);
  rt_window_open_owned(5, 0, 0, 200, 100, u"on owner", 0xCA0000 | 2, rt_window_handle(3));
  EXPECT_EQ(GetWindow(rt_window_handle(5), GW_OWNER), rt_window_handle(3));
  EXPECT_EQ(rt_window_x(5) + rt_window_width(5, 0) / 2, rt_window_x(3) + rt_window_width(3, 0) / 2);
  EXPECT_EQ(rt_window_y(5) + rt_window_height(5, 0) / 2, rt_window_y(3) + rt_window_height(3, 0) / 2);
  EXPECT_EQ(GetWindow(rt_window_handle(1), GW_OWNER), nullptr);
  // Mode 0 of the extended queries is the plain one.
  EXPECT_EQ(rt_window_x_ex(5, 0), rt_window_x(5));
  EXPECT_EQ(rt_window_y_ex(5, 0), rt_window_y(5));
}

TEST_F(windows, the_class_gives_double_clicks_an_icon_the_arrow_and_the_button_face) {
  HWND hwnd = reinterpret_cast<HWND>(rt_window_open(4, 10, 10, 100, 100, u"c", 0xCA0000));
  ASSERT_NE(hwnd, nullptr);
  EXPECT_NE(GetClassLongPtrW(hwnd, GCL_STYLE) & CS_DBLCLKS, 0u);
  EXPECT_NE(GetClassLongPtrW(hwnd, GCLP_HICON), 0u);
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(hwnd, GCLP_HCURSOR)),
            LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */));
  EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

std::int64_t refuse_creation(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_NCCREATE ? 0 : rt_callback_pass_on;
}

TEST_F(windows, numbers_replace_pick_and_stay_empty_after_failure) {
  HWND first = reinterpret_cast<HWND>(rt_window_open(4, 10, 10, 100, 100, u"a", 0xCA0000));
  HWND second = reinterpret_cast<HWND>(rt_window_open(4, 10, 10, 100, 100, u"b", 0xCA0000));
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(rt_window_handle(4), second);
  EXPECT_EQ(rt_window_number_of(second), 4);
  EXPECT_EQ(rt_window_number_of(first), -1);
  EXPECT_EQ(rt_window_number_of(GetDesktopWindow()), -1);

  const auto picked = rt_window_open(-1, 10, 10, 100, 100, u"picked", 0xCA0000);
  EXPECT_GE(picked, 0x40000000);
  EXPECT_NE(rt_window_handle(static_cast<int>(picked)), nullptr);
  EXPECT_EQ(rt_window_number_of(rt_window_handle(static_cast<int>(picked))), picked);
  EXPECT_EQ(rt_window_open(-2, 10, 10, 100, 100, u"bad", 0), 0);

  // The old window goes before the new one is tried: after a failure the number names nothing.
  rt_window_set_global_callback(refuse_creation);
  EXPECT_EQ(rt_window_open(4, 10, 10, 100, 100, u"fails", 0xCA0000), 0);
  rt_window_set_global_callback(nullptr);
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(rt_window_handle(4), nullptr);
}

TEST_F(windows, operations_on_empty_numbers_do_nothing) {
  EXPECT_EQ(rt_window_handle(7), nullptr);
  EXPECT_EQ(rt_window_x(7), 0);
  EXPECT_EQ(rt_window_x_ex(7, 0), 0);
  EXPECT_EQ(rt_window_y_ex(7, 0), 0);
  EXPECT_EQ(rt_window_width(7, 0), 0);
  EXPECT_EQ(rt_window_height(7, 0), 0);
  EXPECT_EQ(rt_window_resize(7, 1, 1, 1, 1), 0);
  EXPECT_EQ(rt_window_background_brush(7), nullptr);
  rt_window_hide(7, 1);
  rt_window_activate(7);
  rt_window_set_color(7, 0xFF);
  rt_window_set_erase_around_children(7, 1);
  rt_window_close(7);
  EXPECT_TRUE(event_queue_empty());
}

TEST_F(windows, resize_keeps_what_is_minus_65535) {
  struct resize_case {
    int x, y, width, height;
    int want_x, want_y, want_client_w, want_client_h;
  };
  const resize_case cases[] = {
      {rt_keep, rt_keep, rt_keep, rt_keep, 100, 80, 300, 200},
      {150, rt_keep, rt_keep, rt_keep, 150, 80, 300, 200},
      {rt_keep, 60, rt_keep, 250, 100, 60, 300, 250},
      {rt_keep, rt_keep, 400, rt_keep, 100, 80, 400, 200},
      {-20, -30, 120, 90, -20, -30, 120, 90},  // partly off the screen is allowed
  };
  for (const resize_case& c : cases) {
    rt_window_open(4, 100, 80, 300, 200, u"r", 0xCA0000);
    rt_window_open(1, 500, 500, 100, 100, u"active", 0xCA0000);
    HWND hwnd = rt_window_handle(4);
    EXPECT_NE(rt_window_resize(4, c.x, c.y, c.width, c.height), 0);
    EXPECT_EQ(rt_window_x(4), c.want_x);
    EXPECT_EQ(rt_window_y(4), c.want_y);
    EXPECT_EQ(client_of(hwnd).right, c.want_client_w);
    EXPECT_EQ(client_of(hwnd).bottom, c.want_client_h);
    // Neither activated nor raised.
    EXPECT_EQ(GetActiveWindow(), rt_window_handle(1));
    EXPECT_EQ(GetWindow(rt_window_handle(1), GW_HWNDPREV) == hwnd, false);
  }
}

TEST_F(windows, resize_restores_a_maximised_window_first) {
  rt_window_open(4, 100, 80, 300, 200, u"m", 0xCA0000 | WS_MAXIMIZEBOX);
  HWND hwnd = rt_window_handle(4);
  ShowWindow(hwnd, SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(hwnd));
  rt_window_resize(4, 120, 90, 200, 150);
  EXPECT_FALSE(IsZoomed(hwnd));
  EXPECT_EQ(rt_window_x(4), 120);
  EXPECT_EQ(client_of(hwnd).bottom, 150);
}

TEST_F(windows, hide_and_show) {
  rt_window_open(4, 100, 80, 300, 200, u"owner", 0xCA0000);
  rt_window_open_owned(1, 50, 50, 20, 30, u"owned", 0xCA0000, rt_window_handle(4));
  HWND owner = rt_window_handle(4);
  HWND owned = rt_window_handle(1);
  ASSERT_EQ(GetActiveWindow(), owned);
  rt_window_hide(1, 1);
  EXPECT_FALSE(IsWindowVisible(owned));
  EXPECT_EQ(GetActiveWindow(), owner);

  rt_window_hide_ex(1, 0, 0x2000000);
  EXPECT_TRUE(IsWindowVisible(owned));
  EXPECT_EQ(GetActiveWindow(), owner);
  rt_window_hide(1, 1);
  rt_window_hide(1, 0);
  EXPECT_EQ(GetActiveWindow(), owned);

  // Shown again in the state it had: a minimised window stays minimised.
  ShowWindow(owner, SW_MINIMIZE);
  rt_window_hide(4, 1);
  rt_window_hide(4, 0);
  EXPECT_TRUE(IsWindowVisible(owner));
  EXPECT_TRUE(IsIconic(owner));
}

// A window opened to be drawn at the wait is shown and active at once like any other; what the
// program builds in it before it waits is drawn then, whole; a hide meanwhile really hides it.
TEST_F(windows, a_window_drawn_at_the_wait_is_drawn_whole_when_the_program_waits) {
  const COLORREF gold = RGB(230, 174, 51);
  HWND hwnd = reinterpret_cast<HWND>(rt_window_open(4, 100, 80, 300, 200, u"w", 0xCA0000 | rt_window_draw_at_wait));
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_STYLE) & 0x1F, 0);  // the flag is no style bit
  rt_window_set_color(4, gold);
  HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, hwnd, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  PostMessageW(hwnd, WM_NULL, 0, 0);
  run_loop();
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(IsWindowVisible(edit));
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(GetPixel(dc, 150, 150), gold);
  EXPECT_EQ(GetPixel(dc, 30, 20), GetSysColor(COLOR_WINDOW));  // the edit drew itself
  ReleaseDC(hwnd, dc);

  rt_window_open(4, 100, 80, 300, 200, u"w", 0xCA0000 | rt_window_draw_at_wait);
  hwnd = rt_window_handle(4);
  rt_window_hide(4, 1);
  PostMessageW(hwnd, WM_NULL, 0, 0);
  run_loop();
  EXPECT_FALSE(IsWindowVisible(hwnd));
  rt_window_hide(4, 0);
  EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(windows, activate) {
  rt_window_open(4, 100, 80, 300, 200, u"a", 0xCA0000);
  rt_window_open(1, 200, 80, 300, 200, u"b", 0xCA0000);
  rt_window_activate(4);
  EXPECT_EQ(GetActiveWindow(), rt_window_handle(4));
  rt_window_activate(1);
  EXPECT_EQ(GetActiveWindow(), rt_window_handle(1));
}

// Erases the window into a bitmap that was first filled with magenta, and reads pixels back.
struct erase_probe {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  explicit erase_probe(HWND hwnd) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    const RECT c = client_of(hwnd);
    bitmap = CreateCompatibleBitmap(screen, c.right, c.bottom);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &c, magenta);
    DeleteObject(magenta);
    SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  }
  ~erase_probe() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
};

TEST_F(windows, background_colour_and_erase_around_children) {
  HWND hwnd = reinterpret_cast<HWND>(rt_window_open(4, 100, 80, 300, 200, u"c", 0xCA0000));
  HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, hwnd, nullptr, nullptr, nullptr);
  HWND check = CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 100, 10, 50, 20, hwnd,
                               nullptr, nullptr, nullptr);
  HWND hidden = CreateWindowExW(0, L"Edit", L"", WS_CHILD, 200, 10, 50, 20, hwnd, nullptr, nullptr, nullptr);
  HWND group = CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 50, 50, 40, hwnd, nullptr,
                               nullptr, nullptr);
  const INITCOMMONCONTROLSEX bars{sizeof bars, ICC_BAR_CLASSES};
  InitCommonControlsEx(&bars);
  HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                                 WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 100, 50,
                                 50, 40, hwnd, nullptr, nullptr, nullptr);
  ASSERT_TRUE(edit && check && hidden && group && toolbar);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF magenta = RGB(255, 0, 255);
  run_loop();

  struct erase_case {
    const char* name;
    std::int64_t colour;
    int around;
    COLORREF outside, on_edit, on_check, on_hidden, on_group, on_toolbar;
  };
  const COLORREF gold = RGB(230, 174, 51);
  const COLORREF blue = RGB(12, 23, 243);
  const erase_case cases[] = {
      {"default", -1, 0, face, face, face, face, face, face},
      {"colour", gold, 0, gold, gold, gold, gold, gold, gold},
      // The window's own colour wins over erasing around the children.
      {"colour and around", blue, 1, blue, blue, blue, blue, blue, blue},
      // Check boxes, group boxes and toolbars are drawn over the background: it is filled beneath them.
      {"around children", -1, 1, face, magenta, face, face, face, face},
  };
  for (const erase_case& c : cases) {
    SCOPED_TRACE(c.name);
    rt_window_set_color(4, c.colour);
    rt_window_set_erase_around_children(4, c.around);
    erase_probe probe(hwnd);
    EXPECT_EQ(probe.at(5, 100), c.outside);
    EXPECT_EQ(probe.at(30, 20), c.on_edit);
    EXPECT_EQ(probe.at(120, 20), c.on_check);
    EXPECT_EQ(probe.at(220, 20), c.on_hidden);
    EXPECT_EQ(probe.at(35, 70), c.on_group);
    EXPECT_EQ(probe.at(125, 70), c.on_toolbar);
    // Every erase raises an erase event.
    const auto seen = run_loop(50);
    EXPECT_FALSE(with_code(seen.events, rt_event_erase).empty());
  }
  rt_window_set_color(4, -1);
  EXPECT_EQ(rt_window_background_brush(4), GetSysColorBrush(COLOR_BTNFACE));
}

TEST_F(windows, a_new_background_colour_erases_and_repaints_the_window) {
  HWND hwnd = reinterpret_cast<HWND>(rt_window_open(4, 100, 80, 300, 200, u"c", 0xCA0000));
  run_loop();
  for (std::int64_t colour : {std::int64_t{RGB(230, 174, 51)}, std::int64_t{RGB(12, 23, 243)}, std::int64_t{-1}}) {
    SCOPED_TRACE(colour);
    rt_window_set_color(4, colour);
    const auto seen = run_loop();
    EXPECT_FALSE(with_code(seen.events, rt_event_erase).empty());
    HDC dc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(dc, 150, 100), colour == -1 ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(colour));
    ReleaseDC(hwnd, dc);
  }
}

TEST_F(windows, container_is_the_last_window_opened_without_flag_8) {
  EXPECT_EQ(rt_window_container(), -1);
  rt_window_open(4, 10, 10, 100, 100, u"main", 0xCA0000);
  EXPECT_EQ(rt_window_container(), 4);
  rt_window_open(1, 10, 10, 20, 30, u"message", 0x80000000 | 8);
  EXPECT_EQ(rt_window_container(), 4);
  rt_window_open(44, 10, 10, 100, 100, u"tint", 0x10000000);
  EXPECT_EQ(rt_window_container(), 44);
  rt_window_close(44);
  EXPECT_EQ(rt_window_container(), -1);
}

TEST_F(windows, destroying_a_window_drops_its_events_and_bindings) {
  rt_window_open(4, 10, 10, 100, 100, u"a", 0xCA0000);
  rt_window_open(1, 10, 10, 100, 100, u"b", 0xCA0000);
  run_loop();
  static int runs = 0;
  runs = 0;
  rt_event_bind(rt_event_menu, [] { ++runs; }, 4);
  rt_event_post(rt_event_menu, 4, 1, 0);
  rt_event_post(rt_event_menu, 1, 1, 0);
  rt_window_close(4);
  const auto seen = run_loop();
  const auto menu = with_code(seen.events, rt_event_menu);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].window, 1);
  rt_window_open(4, 10, 10, 100, 100, u"again", 0xCA0000);
  rt_event_post(rt_event_menu, 4, 1, 0);
  EXPECT_EQ(runs, 1);
}

}  // namespace
