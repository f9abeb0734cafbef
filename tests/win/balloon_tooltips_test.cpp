// The balloon tooltip window and its three tools.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balloon_tooltips.h"
#include "controls.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "project_settings.h"
#include "ui_loop.h"

namespace {

struct balloon_tooltips : ui_test {
  void SetUp() override {
    ui_test::SetUp();
    rt_window_open(window_main, 100, 100, 770, 482, u"QOR", 0xCA0000);
    rt_button_control_create_ex(control_start_button, 9, 395, 272, 26, u"START", BS_MULTILINE);
    rt_hyperlink_control_create_ex(control_target_tooltip_link, 470, 278, 250, 20, u"Tooltip", 0x0000FF, 1);
    rt_image_control_create(control_web_link_hotspot, 580, 0, 160, 20, 0);
    ASSERT_NE(balloon_tooltip_window_create(), nullptr);
  }
  void TearDown() override {
    DestroyWindow(tooltip_hwnd);
    tooltip_hwnd = nullptr;
    settings = {};
    program = {};
    ui_test::TearDown();
  }
};

LRESULT ask(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return SendMessageW(tooltip_hwnd, message, wparam, lparam); }

// The text of the control's tool; empty when it has none.
std::wstring tool_text(int control) {
  HWND target = rt_control_handle(control);
  wchar_t buffer[512] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = target;
  tool.uId = reinterpret_cast<UINT_PTR>(target);
  tool.lpszText = buffer;
  if (ask(TTM_GETTEXTW, sizeof buffer / sizeof buffer[0], reinterpret_cast<LPARAM>(&tool)) == 0 && buffer[0] == 0)
    return {};
  return buffer;
}

TEST_F(balloon_tooltips, the_window_is_an_unowned_balloon_popup) {
  wchar_t name[64] = {};
  GetClassNameW(tooltip_hwnd, name, 64);
  EXPECT_EQ(lstrcmpiW(name, L"ToolTips_Class32"), 0);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(tooltip_hwnd, GWL_STYLE));
  EXPECT_EQ(style & (WS_POPUP | TTS_BALLOON | TTS_NOPREFIX), DWORD{WS_POPUP | TTS_BALLOON | TTS_NOPREFIX});
  EXPECT_EQ(GetWindow(tooltip_hwnd, GW_OWNER), nullptr);
  EXPECT_FALSE(IsWindowVisible(tooltip_hwnd));
  // Before the first mouse move there are no tools, so no balloon can show.
  EXPECT_EQ(ask(TTM_GETTOOLCOUNT), 0);
}

// What the tooltip window is sent, in order; the title as it was sent (the window itself is not asked
// for it: not every tooltip implementation answers TTM_GETTITLE).
struct sent_log {
  WNDPROC old = nullptr;
  std::vector<UINT> messages;
  WPARAM title_icon = 0;
  std::wstring title;
};
sent_log sent;

LRESULT CALLBACK record_sent(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message >= WM_USER) sent.messages.push_back(message);
  if (message == TTM_SETTITLEW) {
    sent.title_icon = wparam;
    sent.title = reinterpret_cast<const wchar_t*>(lparam);
  }
  return CallWindowProcW(sent.old, window, message, wparam, lparam);
}

TEST_F(balloon_tooltips, a_registration_sets_the_shared_settings_then_the_tool_then_the_title) {
  sent = {};
  sent.old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(tooltip_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record_sent)));
  EXPECT_EQ(balloon_tooltip_set(control_start_button, u"Text", u"Info", 4), 0);
  SetWindowLongPtrW(tooltip_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sent.old));
  const std::vector<UINT> expected{TTM_SETDELAYTIME, TTM_SETMAXTIPWIDTH, TTM_SETTIPTEXTCOLOR, TTM_SETTIPBKCOLOR,
                                   TTM_GETTOOLINFOW, TTM_ADDTOOLW, TTM_SETTITLEW};
  EXPECT_EQ(sent.messages, expected);
  EXPECT_EQ(sent.title_icon, 4u);
  EXPECT_EQ(sent.title, L"Info");
  EXPECT_EQ(ask(TTM_GETDELAYTIME, TTDT_AUTOPOP), 30000);
  EXPECT_EQ(ask(TTM_GETMAXTIPWIDTH), 280);
  EXPECT_EQ(static_cast<COLORREF>(ask(TTM_GETTIPTEXTCOLOR)), RGB(0, 45, 0));
  EXPECT_EQ(static_cast<COLORREF>(ask(TTM_GETTIPBKCOLOR)), RGB(195, 255, 195));
}

TEST_F(balloon_tooltips, many_mouse_moves_leave_three_tools_with_their_texts) {
  settings.cfg_link_tooltip = u"Zur Projektseite wechseln";
  program.user_is_admin = 1;
  for (int i = 0; i < 25; ++i) balloon_tooltips_renew();
  EXPECT_EQ(ask(TTM_GETTOOLCOUNT), 3);
  EXPECT_EQ(tool_text(control_web_link_hotspot), L"Zur Projektseite wechseln\r");
  EXPECT_EQ(tool_text(control_start_button), L":-) Adminrechte vorhanden.");
  EXPECT_EQ(tool_text(control_target_tooltip_link).substr(0, 20), L"Sie können auch port");
}

TEST_F(balloon_tooltips, registering_a_control_again_replaces_its_text) {
  balloon_tooltip_set(control_start_button, u":-( Adminrechte nicht vorhanden.", u"Info", 4);
  balloon_tooltip_set(control_start_button, u"zweiter Text", u"Info", 4);
  EXPECT_EQ(ask(TTM_GETTOOLCOUNT), 1);
  EXPECT_EQ(tool_text(control_start_button), L"zweiter Text");
}

TEST_F(balloon_tooltips, a_control_that_does_not_exist_gets_no_tool) {
  EXPECT_EQ(balloon_tooltip_set(control_web_link, u"Text", u"Info", 4), 0);
  EXPECT_EQ(ask(TTM_GETTOOLCOUNT), 0);
  EXPECT_EQ(ask(TTM_GETMAXTIPWIDTH), 280);  // the settings are made all the same
}

}  // namespace
