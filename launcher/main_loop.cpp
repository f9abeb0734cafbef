#include "main_loop.h"

#include <windows.h>

#include "entry_list.h"
#include "first_display.h"
#include "controls.h"
#include "event_wait.h"
#include "events.h"
#include "launcher_state.h"
#include "balloon_tooltips.h"
#include "link_cursor.h"
#include "mouseover.h"
#include "night_mode.h"
#include "object_numbers.h"
#include "start_up.h"

namespace {

// Focus back where the user had it: the search field keeps it, everything else goes to the list.
void on_activate() {
  const HWND focus = GetFocus();
  const HWND search = rt_control_handle(control_search_box);
  const bool in_search_field = focus != nullptr && search != nullptr && focus == GetWindow(search, GW_CHILD);
  RedrawWindow(rt_control_handle(control_description_view), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  rt_control_focus(in_search_field ? control_search_box : control_entry_list);
}

void on_size() {
  if (flags.first_size_done != 0) return;
  flags.first_size_done = 1;
  first_display();
}

void dispatch(int code) {
  switch (code) {
    case rt_event_close: flags.quit_requested = 1; break;
    case rt_event_menu: dispatch_command(rt_event_menu_item()); break;
    case rt_event_control: dispatch_control_event(rt_event_object(), rt_event_type()); break;
    case rt_event_timer:
      if (rt_event_timer_number() == night_restore_timer) night_restore_tick();
      break;
    case WM_MOUSEMOVE: mouse_move_event(); break;
    case rt_event_size: on_size(); break;
    case rt_event_deactivate: mouseover_arm(); break;
    case rt_event_activate: on_activate(); break;
    case rt_event_restore:
      if (rt_event_window() == window_main) night_mode_restore(rt_event_window());
      break;
    case rt_event_minimize: night_mode_minimise(); break;
    default: break;
  }
}

}  // namespace

void main_loop() {
  for (;;) {
    dispatch(rt_event_wait());
    if (flags.quit_requested == 1) program_quit();
  }
}
