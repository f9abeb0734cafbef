#include "control_colours.h"

#include "controls.h"

control_colour_record control_colour_table[control_colour_count];
WNDPROC combo_old_wndproc = nullptr;

namespace {

// The control whose procedure combo_old_wndproc came from.
HWND coloured_window = nullptr;

bool in_table(int control) { return control >= 0 && control < control_colour_count; }

}  // namespace

int control_colours_set(int control, std::int64_t back_colour, std::int64_t text_colour, int bk_mode) {
  if (!in_table(control)) return 0;
  HWND hwnd = rt_control_handle(control);
  if (hwnd == nullptr) return 0;
  // Replacing twice would chain colour_wndproc to itself; another live control would lose its way
  // back to its own procedure.
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) != colour_wndproc) {
    if (coloured_window != nullptr && coloured_window != hwnd && IsWindow(coloured_window)) return 0;
    const LONG_PTR old = SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(colour_wndproc));
    if (old == 0) return 0;
    combo_old_wndproc = reinterpret_cast<WNDPROC>(old);
    coloured_window = hwnd;
  }
  control_colour_record& record = control_colour_table[control];
  if (record.brush != nullptr) DeleteObject(record.brush);
  record.used = 1;
  record.brush = CreateSolidBrush(static_cast<COLORREF>(back_colour));
  record.text_colour = text_colour;
  record.bk_mode = static_cast<std::int32_t>(bk_mode);
  return 1;
}

LRESULT CALLBACK colour_wndproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
    const int control = GetDlgCtrlID(window);
    if (!in_table(control) || !rt_control_exists(control)) return 0;
    const control_colour_record& record = control_colour_table[control];
    HDC dc = reinterpret_cast<HDC>(wparam);
    SetBkMode(dc, record.bk_mode);
    SetTextColor(dc, static_cast<COLORREF>(record.text_colour));
    return reinterpret_cast<LRESULT>(record.brush);
  }
  return CallWindowProcW(combo_old_wndproc, window, message, wparam, lparam);
}
