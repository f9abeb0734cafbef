#include "night_mode.h"

// The main window's alpha and the tint window's place below it are set through Windows directly.
#include <windows.h>

#include "controls.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "timers.h"
#include "window.h"
#include "worker_thread.h"

namespace {

constexpr BYTE night_alpha = 180;
constexpr BYTE opaque_alpha = 255;
constexpr int night_restore_ms = 400;

void main_alpha(BYTE alpha) { SetLayeredWindowAttributes(rt_window_handle(window_main), 0, alpha, LWA_ALPHA); }

// Shown without activation the tint window comes up on top of the others; it must lie right below
// the main window, whose translucency it shines through.
void show_tint() {
  rt_window_hide_ex(window_night_tint, 0, rt_window_no_activate);
  SetWindowPos(rt_window_handle(window_night_tint), rt_window_handle(window_main), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

void night_mode_toggle() {
  if (flags.night_mode == 0) {
    flags.night_mode = 1;
    show_tint();
    rt_window_activate(window_main);
    main_alpha(night_alpha);
    rt_menu_item_set_text(main_menu, cmd_toggle_night, u"&Night-Mode ausschalten");
    rt_control_set_text(control_status_line, u" Night-Mode wurde eingeschaltet.");
    return;
  }
  flags.night_mode = 0;
  main_alpha(opaque_alpha);
  rt_window_hide(window_night_tint, 1);
  rt_menu_item_set_text(main_menu, cmd_toggle_night, u"&Night-Mode einschalten");
  rt_control_set_text(control_status_line, u" Night-Mode wurde ausgeschaltet.");
}

void night_mode_minimise() {
  if (flags.night_mode != 1) return;
  main_alpha(opaque_alpha);
  rt_window_hide(window_night_tint, 1);
}

void night_mode_restore(int window) {
  if (window != window_main || flags.night_mode != 1) return;
  rt_window_activate(window_main);
  rt_window_add_timer(window_main, night_restore_timer, night_restore_ms);
}

void night_restore_tick() {
  rt_window_remove_timer(window_main, night_restore_timer);
  // Switched off between the restore and this tick: the tint window stays hidden, the window opaque.
  if (flags.night_mode != 1) return;
  show_tint();
  main_alpha(night_alpha);
  rt_window_activate(window_main);
}

void night_mode_cleanup() {
  if (flags.night_mode != 1) return;
  rt_window_hide(window_night_tint, 1);
  rt_delay(100);
}
