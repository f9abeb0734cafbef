#include "return_key.h"

#include <windows.h>

#include "controls.h"
#include "editor_state.h"
#include "entry_editor.h"
#include "entry_start.h"
#include "object_numbers.h"
#include "search_run.h"

namespace {

// The first route whose control has the focus acts; the later ones are then passed over.
bool focus_on(HWND focus, HWND control) {
  return editor.enter_handled == 0 && focus != nullptr && focus == control;
}

}  // namespace

void return_key_command() {
  editor.enter_handled = 0;
  const HWND focus = GetFocus();
  if (focus_on(focus, rt_control_handle(control_entry_list))) {
    editor.enter_handled = 1;
    start_entry();
  }
  for (int field : {control_entry_title_edit, control_picture_file_edit, control_target_file_edit,
                    control_parameter_edit, control_keywords_edit}) {
    if (focus_on(focus, rt_control_handle(field))) finish_entry_edit();  // which marks the key handled
  }
  if (focus_on(focus, rt_control_handle(control_description_edit))) {
    editor.enter_handled = 1;
    edit_insert_text(control_description_edit, u"\r\n");
  }
  const HWND combo = rt_control_handle(control_search_box);
  if (combo != nullptr && focus_on(focus, GetWindow(combo, GW_CHILD))) {
    editor.enter_handled = 1;
    search_entries();
  }
  // Anything else (a button, the description view, a settings field, no focus): nothing.
}
