#include "bench_main_window.h"

#include <windows.h>

#include "controls.h"
#include "event_wait.h"
#include "events.h"
#include "fonts.h"
#include "images.h"
#include "main_window.h"
#include "object_numbers.h"
#include "window.h"

// A cap keeps a window that never stops asking for paints from holding the bench.
std::size_t handle_pending() {
  std::size_t handled = 0;
  for (; handled < 100000; ++handled) {
    MSG peeked;
    if (event_queue_empty() && !PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE)) break;
    rt_event_wait();
  }
  return handled;
}

bool open_main_window() {
  rt_window_open(window_main, 100, 100, 770, 482, u"QOR", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  const HWND main = rt_window_handle(window_main);
  if (main == nullptr) return false;
  SetWindowLongPtrW(main, GWL_EXSTYLE, GetWindowLongPtrW(main, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(main, 0, 255, LWA_ALPHA);
  rt_window_set_erase_around_children(window_main, 1);
  SetForegroundWindow(main);
  rt_font_load(font_standard, u"Arial", 10);
  rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
  rt_control_set_font(control_entry_list, rt_font_handle(font_standard));
  rt_listbox_control_create(control_entry_id_list, 700, 10, 60, 320);
  rt_control_hide(control_entry_id_list, 1);
  rt_button_control_create_ex(control_start_button, 9, 395, 272, 26, u"START", BS_MULTILINE);
  rt_edit_control_create_ex(control_description_edit, 290, 600, 480, 90, u"", style_description_edit);
  rt_control_set_font(control_description_edit, rt_font_handle(font_standard));
  rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"", style_description_view);
  rt_image_control_create(control_entry_picture_view, 316, 90, 212, 180, 0);
  rt_control_disable(control_entry_picture_view, 1);
  rt_control_hide(control_entry_picture_view, 1);
  rt_text_control_create(control_status_line, 0, 440, 500, 21, u" Bitte");
  rt_image_control_create(control_background_view, 290, 20, rt_image_width(image_background),
                          rt_image_height(image_background), rt_image_handle(image_background));
  rt_control_disable(control_background_view, 1);
  handle_pending();
  return true;
}

void open_entry_editor_row() {
  const struct {
    int control, x, y, w, h;
  } fields[] = {{control_entry_title_edit, 5, 550, 270, 24},  {control_keywords_edit, 5, 600, 270, 24},
                {control_picture_file_edit, 285, 550, 145, 24}, {control_target_file_edit, 470, 550, 150, 24},
                {control_parameter_edit, 660, 550, 105, 24}};
  for (const auto& f : fields) rt_edit_control_create(f.control, f.x, f.y, f.w, f.h, u"");
  rt_button_control_create(control_entry_save_button, 20, 635, 110, 50, u"Speichern");
  rt_button_control_create(control_entry_cancel_button, 155, 635, 110, 50, u"Abbrechen");
  handle_pending();
}
