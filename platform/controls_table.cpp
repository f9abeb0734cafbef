// The table of controls, and the handle look-up that the worker thread uses.
#include <array>
#include <atomic>

#include "controls.h"
#include "controls_record.h"
#include "events.h"

namespace {

// rt_control_handle runs on the worker thread while the main thread creates controls, so it reads
// these slots and never the map. Constant-initialised: usable before any code of ours has run.
constexpr int published_slots = 1024;
std::array<std::atomic<HWND>, published_slots> published{};
std::atomic<DWORD> main_thread{0};

// The default font for new controls; at start the system's default interface font.
bool default_is_interface_font = true;
HFONT default_font = nullptr;

}  // namespace

numbered_table<control_record>& control_table() {
  static numbered_table<control_record> table;
  return table;
}

control_record* control_find(int control) { return numbered_find(control_table(), control); }

control_record* control_find_hwnd(HWND hwnd, int& number) {
  number = -1;
  if (hwnd == nullptr) return nullptr;
  const int id = GetDlgCtrlID(hwnd);
  control_record* record = control_find(id);
  if (record == nullptr || record->hwnd != hwnd) return nullptr;
  number = id;
  return record;
}

void control_post(const control_record& record, int number, int type) {
  if (!IsWindowEnabled(record.hwnd)) return;
  rt_event_post(rt_event_control, record.window, number, type);
}

void control_publish(int control, HWND hwnd) {
  main_thread.store(GetCurrentThreadId(), std::memory_order_relaxed);
  if (control >= 0 && control < published_slots)
    published[static_cast<std::size_t>(control)].store(hwnd, std::memory_order_release);
}

void control_forget(int control) {
  control_record gone;
  if (!numbered_take(control_table(), control, gone)) return;
  control_publish(control, nullptr);
  if (gone.text_colour.brush != nullptr) DeleteObject(gone.text_colour.brush);
  if (gone.back_colour.brush != nullptr) DeleteObject(gone.back_colour.brush);
  image_free_picture(gone.picture);
  event_forget_control(control);
}

HWND rt_control_handle(int control) {
  if (control >= 0 && control < published_slots)
    return published[static_cast<std::size_t>(control)].load(std::memory_order_acquire);
  if (GetCurrentThreadId() != main_thread.load(std::memory_order_relaxed)) return nullptr;
  const control_record* record = control_find(control);
  return record != nullptr ? record->hwnd : nullptr;
}

int rt_control_exists(int control) { return control_find(control) != nullptr ? 1 : 0; }

HFONT control_font_of(std::intptr_t font) {
  if (font == -1) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return reinterpret_cast<HFONT>(font);
}

HFONT control_default_font() {
  return default_is_interface_font ? control_font_of(-1) : default_font;
}

void control_set_default_font(std::intptr_t font) {
  default_is_interface_font = font == -1;
  default_font = control_font_of(font);
}
