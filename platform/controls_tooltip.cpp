// Standard tooltips on controls: one tooltip window per launcher window, one tool per control window.
#include <windows.h>
#include <commctrl.h>

#include "controls.h"
#include "controls_record.h"

namespace {

// On the launcher window: its tooltip window, which it owns and so takes with it when it goes.
constexpr wchar_t tooltip_property[] = L"QOR.ControlTooltips";

HWND tooltip_window(HWND window) {
  auto tips = static_cast<HWND>(GetPropW(window, tooltip_property));
  if (tips != nullptr && IsWindow(tips) && GetWindow(tips, GW_OWNER) == window) return tips;
  static const bool registered = [] {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  if (!registered) return nullptr;
  tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (tips != nullptr) SetPropW(window, tooltip_property, tips);
  return tips;
}

// The tool for the window target, whose messages the tooltip watches itself.
void set_tool(HWND tips, HWND target, std::wstring& text, bool known) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(target);
  tool.uId = reinterpret_cast<UINT_PTR>(target);
  tool.lpszText = text.data();
  SendMessageW(tips, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void rt_control_set_tooltip(int control, const std::u16string& text) {
  control_record* record = control_find(control);
  if (record == nullptr) return;
  HWND tips = tooltip_window(GetParent(record->hwnd));
  if (tips == nullptr) return;
  std::wstring native = control_wide(text);
  // A control has one tool from its first tooltip on; later calls replace the text.
  const bool known = record->has_tooltip;
  record->has_tooltip = true;
  set_tool(tips, record->hwnd, native, known);
  if (record->kind != control_kind::combo_box) return;
  // The field lies over the combo box and takes the mouse there, so it needs the tool too.
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(record->hwnd, &info) && info.hwndItem != nullptr && info.hwndItem != record->hwnd)
    set_tool(tips, info.hwndItem, native, known);
}
