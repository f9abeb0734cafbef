// Timers of launcher windows. The native timer id is the timer number plus one: SetTimer answers
// with the id, and 0 would read as a failure.
#include "timers.h"
#include "window_record.h"

namespace {

UINT_PTR native_id(int timer) { return static_cast<UINT_PTR>(static_cast<unsigned>(timer)) + 1; }

}  // namespace

void rt_window_add_timer(int window, int timer, int milliseconds) {
  window_record* record = window_find(window);
  if (record == nullptr || timer < 0) return;
  const UINT interval = milliseconds > 0 ? static_cast<UINT>(milliseconds) : 0;
  if (SetTimer(record->hwnd, native_id(timer), interval, nullptr) != 0) record->timers.insert(timer);
}

void rt_window_remove_timer(int window, int timer) {
  window_record* record = window_find(window);
  if (record == nullptr || !record->timers.erase(timer)) return;
  KillTimer(record->hwnd, native_id(timer));
}
