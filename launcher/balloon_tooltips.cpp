#include "balloon_tooltips.h"

#include <commctrl.h>

#include "balloon_texts.h"
#include "controls.h"
#include "launcher_state.h"
#include "project_settings.h"

HWND tooltip_hwnd = nullptr;

namespace {

// Texts go to Windows as they are: UTF-16 both.
std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) { return SendMessageW(tooltip_hwnd, message, wparam, lparam); }

}  // namespace

HWND balloon_tooltip_window_create() {
  // The class belongs to the common controls, which register it here at the latest.
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  tooltip_hwnd = CreateWindowExW(0, L"ToolTips_Class32", L"", WS_POPUP | TTS_BALLOON | TTS_NOPREFIX, 0, 0, 0, 0,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  return tooltip_hwnd;
}

int balloon_tooltip_set(int control, const std::u16string& text, const std::u16string& title, int icon) {
  send(TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(30000, 0));
  send(TTM_SETMAXTIPWIDTH, 0, 280);
  send(TTM_SETTIPTEXTCOLOR, RGB(0, 45, 0), 0);
  send(TTM_SETTIPBKCOLOR, RGB(195, 255, 195), 0);
  HWND target = rt_control_handle(control);
  if (target != nullptr) {
    std::wstring native = wide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = target;
    tool.uId = reinterpret_cast<UINT_PTR>(target);
    // Asked without a text buffer: only whether the control has its tool already.
    const bool known = send(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    tool.lpszText = native.data();
    send(known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  std::wstring native_title = wide(title);
  send(TTM_SETTITLEW, static_cast<WPARAM>(icon), reinterpret_cast<LPARAM>(native_title.c_str()));
  return 0;
}

void balloon_tooltips_renew() {
  for (const balloon_tool_text& tool : balloon_tool_texts(settings.cfg_link_tooltip, program.user_is_admin))
    balloon_tooltip_set(tool.control, tool.text, balloon_title, balloon_icon_info_large);
}
