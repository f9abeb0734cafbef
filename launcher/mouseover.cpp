#include "mouseover.h"

#include "balloon_tooltips.h"
#include "controls.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "window.h"

void mouseover_mode_toggle() {
  if (flags.mouseover_mode == 0) {
    flags.mouseover_mode = 1;
    rt_menu_item_set_text(main_menu, cmd_toggle_mouseover, u"&Mouseover-Mode ausschalten");
    rt_control_set_text(control_status_line, u" Mouseover-Mode wurde eingeschaltet.");
    return;
  }
  flags.mouseover_mode = 0;
  rt_menu_item_set_text(main_menu, cmd_toggle_mouseover,
                        u"&Mouseover-Mode einschalten (Fenster bleibt bei Mouseover im Fokus)");
  rt_control_set_text(control_status_line, u" Mouseover-Mode wurde ausgeschaltet.");
}

void mouseover_arm() { flags.mouseover_armed = 1; }

int window_to_front(HWND target) {
  // The system lets a thread take the foreground while it shares the foreground thread's input.
  const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD own = GetWindowThreadProcessId(target, nullptr);
  const bool join = foreground != own;
  if (join) AttachThreadInput(foreground, own, TRUE);
  SetForegroundWindow(target);
  Sleep(125);
  if (join) AttachThreadInput(foreground, own, FALSE);
  return 0;
}

void mouse_move_event() {
  if (flags.mouseover_armed == 1 && flags.mouseover_mode == 1) {
    flags.mouseover_armed = 0;
    window_to_front(rt_window_handle(window_main));
  }
  balloon_tooltips_renew();
}
