#include "search_toggle.h"

#include "controls.h"
#include "editor_state.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "search_bar.h"

void search_toggle_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  if (editor.edit_mode_active == 1) return;
  if (flags.search_bar_shown == 1) {
    flags.search_bar_shown = 0;
    search_item_text_set(0);
    hide_search_bar();
    rt_control_set_text(control_status_line, u"");
  } else {
    flags.search_bar_shown = 1;
    search_item_text_set(1);
    show_search_bar();
    rt_control_focus(control_search_box);
    combo_select_range(control_search_box, 200, 200);
  }
}
