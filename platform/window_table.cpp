// The table of launcher windows, and mapping native windows back to their numbers.
#include <cstdint>

#include "window_internal.h"
#include "window_record.h"

namespace {

int container = -1;

}  // namespace

numbered_table<window_record>& window_table() {
  static numbered_table<window_record> table;
  return table;
}

window_record* window_find(int window) { return numbered_find(window_table(), window); }

window_record* window_find_hwnd(HWND hwnd, int& number) {
  number = -1;
  if (hwnd == nullptr) return nullptr;
  // The property is set in WM_NCCREATE, before the record knows its handle.
  const auto mark = reinterpret_cast<std::uintptr_t>(GetPropW(hwnd, window_number_property));
  if (mark == 0 || mark - 1 > 0x7FFFFFFFu) return nullptr;
  const int candidate = static_cast<int>(mark - 1);
  window_record* record = window_find(candidate);
  if (record == nullptr || (record->hwnd != nullptr && record->hwnd != hwnd)) return nullptr;
  number = candidate;
  return record;
}

int rt_window_number_of(HWND hwnd) {
  int number = -1;
  window_find_hwnd(hwnd, number);
  return number;
}

HWND rt_window_handle(int window) {
  const window_record* record = window_find(window);
  return record == nullptr ? nullptr : record->hwnd;
}

int rt_window_container() { return container; }
void window_set_container(int window) { container = window; }

HBRUSH rt_window_background_brush(int window) {
  const window_record* record = window_find(window);
  if (record == nullptr) return nullptr;
  return record->brush != nullptr ? record->brush : GetSysColorBrush(COLOR_BTNFACE);
}

void window_forget(HWND hwnd) {
  int number = -1;
  window_record* record = window_find_hwnd(hwnd, number);
  RemovePropW(hwnd, window_number_property);
  if (record == nullptr) return;
  window_record gone;
  numbered_take(window_table(), number, gone);
  if (gone.brush != nullptr) DeleteObject(gone.brush);
  menus_forget_window(hwnd);
  event_forget_window(number);
  if (container == number) container = -1;
}
