#include "entry_clipboard.h"

// The keyboard focus is asked of Windows directly, and the copy message sent to the control.
#include <windows.h>

#include "clipboard.h"
#include "controls.h"
#include "edit_shortcuts.h"
#include "editors_close.h"
#include "entry_save.h"
#include "entry_state.h"
#include "object_numbers.h"
#include "popup_button.h"
#include "search_bar.h"
#include "text.h"

entry_record entry_clipboard;

namespace {

bool focus_on_description_view() {
  const HWND view = rt_control_handle(control_description_view);
  return view != nullptr && GetFocus() == view;
}

// The search field is the edit part of the combo box, its first child window.
bool focus_in_search_field() {
  const HWND combo = rt_control_handle(control_search_box);
  return combo != nullptr && GetFocus() == GetWindow(combo, GW_CHILD);
}

// What show_entry read last; the project file is not read again.
void fill_clipboard_from_selected() {
  const int row = rt_control_get_state(control_entry_list);
  entry_clipboard.title = row >= 0 ? rt_control_get_item_text(control_entry_list, row) : u"";
  entry_clipboard.description = selected_entry.entry_description;
  entry_clipboard.picture_file = selected_entry.entry_picture_file;
  entry_clipboard.target_file = selected_entry.entry_target_file;
  entry_clipboard.keywords = selected_entry.entry_keywords;
  entry_clipboard.parameter = selected_entry.entry_parameter;
}

}  // namespace

void copy_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  if (focus_on_description_view()) {
    control_copy_selection(control_description_view);
    return;
  }
  fill_clipboard_from_selected();
}

void paste_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  if (focus_on_description_view()) return;
  if (focus_in_search_field()) {
    rt_control_set_text(control_search_box, rt_clipboard_get_text());
    combo_select_range(control_search_box, 200, 200);
    return;
  }
  if (entry_clipboard.title.empty()) return;
  // Paste saves through the editor's fields: an open editor is left first, what was typed dropped.
  editors_close();
  editing_items_back();
  selected_entry.selected_row_text = rt_str_from_int(rt_control_get_state(control_entry_list));
  editor_fields_set(entry_clipboard);
  save_entry();
}

void cut_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  editors_close();
  editing_items_back();
  entry_save.cut_pending = 1;
  fill_clipboard_from_selected();
  save_entry();
}

int control_copy_selection(int control) {
  if (const HWND window = rt_control_handle(control)) SendMessageW(window, WM_COPY, 0, 0);
  return 0;
}
