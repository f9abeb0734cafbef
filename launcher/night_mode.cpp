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

// Shown in one step at its place right below the main window, without activation: a show that
// raises it first and moves it down afterwards leaves it on top while the messages of that show
// are still pending, and the main window then lies under an amber window that takes its clicks.
void show_tint() {
  SetWindowPos(rt_window_handle(window_night_tint), rt_window_handle(window_main), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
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
