// Standard tooltips on controls: one tool per control window, its text replaced by a later call, and
// a combo box's field with a tool of its own.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"

namespace {

using controls_tooltip = controls_test;

// The tooltip windows that belong to the window.
std::vector<HWND> tooltips_of(HWND window) {
  struct search {
    HWND owner;
    std::vector<HWND> found;
  } s{window, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM p) -> BOOL {
        auto* wanted = reinterpret_cast<search*>(p);
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (_wcsicmp(name, TOOLTIPS_CLASSW) == 0 && GetWindow(hwnd, GW_OWNER) == wanted->owner)
          wanted->found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

struct tool {
  bool exists = false;
  UINT flags = 0;
  std::wstring text;
};

tool tool_of(HWND tips, HWND target) {
  wchar_t text[256] = {};
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = GetParent(target);
  info.uId = reinterpret_cast<UINT_PTR>(target);
  tool t;
  t.exists = SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
  t.flags = info.uFlags;
  info.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
  t.text = text;
  return t;
}

int tool_count(HWND tips) { return static_cast<int>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0)); }

TEST_F(controls_tooltip, a_control_gets_one_tool_whose_text_a_later_call_replaces) {
  HWND start = hwnd_of(rt_button_control_create(3, 181, 8, 50, 26, u"K"));
  HWND clear = hwnd_of(rt_button_control_create(4, 10, 8, 30, 26, u"_"));
  EXPECT_TRUE(tooltips_of(window).empty());
  rt_control_set_tooltip(3, u"Suche starten");
  rt_control_set_tooltip(4, u"Suchbegriff löschen");
  const std::vector<HWND> tips = tooltips_of(window);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tool_count(tips[0]), 2);
  const tool t = tool_of(tips[0], start);
  EXPECT_TRUE(t.exists);
  EXPECT_EQ(t.flags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
  EXPECT_EQ(t.text, L"Suche starten");
  EXPECT_EQ(tool_of(tips[0], clear).text, L"Suchbegriff löschen");

  for (int i = 0; i < 5; ++i) rt_control_set_tooltip(3, u"Weiter suchen");
  EXPECT_EQ(tool_count(tips[0]), 2);
  EXPECT_EQ(tool_of(tips[0], start).text, L"Weiter suchen");
}

TEST_F(controls_tooltip, a_combo_box_and_its_field_both_show_the_tooltip) {
  HWND combo = hwnd_of(rt_combobox_control_create(2, 41, 9, 139, 24, 0x142));
  rt_control_set_tooltip(2, u"Suchbegriff");
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  const std::vector<HWND> tips = tooltips_of(window);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tool_of(tips[0], combo).text, L"Suchbegriff");
  EXPECT_EQ(tool_of(tips[0], info.hwndItem).text, L"Suchbegriff");
  rt_control_set_tooltip(2, u"Anderer");
  EXPECT_EQ(tool_count(tips[0]), 2);
  EXPECT_EQ(tool_of(tips[0], info.hwndItem).text, L"Anderer");
}

TEST_F(controls_tooltip, the_tooltip_window_goes_with_its_window) {
  rt_button_control_create(3, 181, 8, 50, 26, u"K");
  rt_control_set_tooltip(3, u"Suche starten");
  const std::vector<HWND> tips = tooltips_of(window);
  ASSERT_EQ(tips.size(), 1u);
  rt_window_close(test_window);
  EXPECT_FALSE(IsWindow(tips[0]));
}

}  // namespace
