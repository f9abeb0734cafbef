// Hyperlinks: the text drawn in its colour or, while the mouse is over it, in the hover colour.
#include <windows.h>

#include <vector>

#include "controls_record.h"

namespace {

constexpr UINT hover_poll_ms = 30;

std::vector<wchar_t> window_text(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::vector<wchar_t> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

bool pointer_over(HWND hwnd) {
  POINT at{};
  RECT area{};
  return GetCursorPos(&at) && GetWindowRect(hwnd, &area) && PtInRect(&area, at);
}

void end_hover(control_record& record) {
  KillTimer(record.hwnd, hyperlink_timer_id);
  if (!record.hover) return;
  record.hover = false;
  InvalidateRect(record.hwnd, nullptr, TRUE);
}

}  // namespace

void hyperlink_paint(const control_record& record, HDC dc) {
  RECT area{};
  GetClientRect(record.hwnd, &area);
  // The window's answer for static controls gives the background and the default text colour.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(record.hwnd), WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(record.hwnd)));
  FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));

  COLORREF colour = GetTextColor(dc);
  if (!IsWindowEnabled(record.hwnd)) {
    colour = GetSysColor(COLOR_GRAYTEXT);
  } else if (record.hover) {
    colour = record.hover_colour;
  } else if (record.text_colour.set) {
    colour = record.text_colour.colour;
  }
  HGDIOBJ old_font = record.font != nullptr ? SelectObject(dc, record.font) : nullptr;
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  const std::vector<wchar_t> text = window_text(record.hwnd);
  const int length = static_cast<int>(text.size());
  DrawTextW(dc, text.data(), length, &area, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  if (record.underline && length > 0) {
    SIZE extent{};
    TEXTMETRICW metrics{};
    GetTextExtentPoint32W(dc, text.data(), length, &extent);
    GetTextMetricsW(dc, &metrics);
    RECT line{0, metrics.tmAscent + 1, extent.cx, metrics.tmAscent + 2};
    if (HBRUSH pen = CreateSolidBrush(colour)) {
      FillRect(dc, &line, pen);
      DeleteObject(pen);
    }
  }
  if (old_font != nullptr) SelectObject(dc, old_font);
}

void hyperlink_mouse_moved(control_record& record) {
  if (record.hover) return;
  record.hover = true;
  SetTimer(record.hwnd, hyperlink_timer_id, hover_poll_ms, nullptr);
  InvalidateRect(record.hwnd, nullptr, TRUE);
}

void hyperlink_poll(control_record& record) {
  HWND window = GetParent(record.hwnd);
  const bool enabled = IsWindowEnabled(record.hwnd) && (window == nullptr || IsWindowEnabled(window));
  if (!enabled || !pointer_over(record.hwnd)) end_hover(record);
}
