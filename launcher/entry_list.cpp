#include "entry_list.h"

// The mouse position for the popup menu is read from Windows directly.
#include <windows.h>

#include "controls.h"
#include "entry_list_reload.h"
#include "entry_start.h"
#include "entry_store.h"
#include "entry_view.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "popup_button_callback.h"
#include "window.h"

void load_entry_lists() {
  entry_lists_forget();
  const entry_rows rows = read_entry_rows(program.project_file);
  if (!rows.file_found) return;
  // Titles only for the ids read now, so that the two lists keep one row each per entry.
  rt_control_add_items(control_entry_id_list, rows.ids);
  rt_control_add_items(control_entry_list, rows.titles);
}

void entry_list_event(int type) {
  switch (type) {
    case 0:
      rt_control_set_text(control_status_line, u"");
      show_entry();
      break;
    case 1: {
      // The popup acts on the selected row, not on the row under the mouse.
      POINT at{};
      GetCursorPos(&at);
      popup_button_arm();
      const int chosen = rt_popup_menu_show(entry_popup_menu, rt_window_handle(window_main), at.x - 10, at.y - 10);
      popup_button_disarm();
      // A button pressed over an item and let go outside chose nothing: its mark must not stop the
      // next command.
      if (chosen == 0) popup_button.clear();
      break;
    }
    case 2:
      rt_control_set_text(control_status_line, u"");
      start_entry();
      break;
    default:
      break;
  }
}
