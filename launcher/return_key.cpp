#include "return_key.h"

#include <windows.h>

#include "controls.h"
#include "entry_start.h"
#include "object_numbers.h"
#include "search_run.h"

void return_key_command() {
  const HWND focus = GetFocus();
  if (focus == nullptr) return;
  if (focus == rt_control_handle(control_entry_list)) {
    start_entry();
    return;
  }
  // The entry editor's fields join these routes with the editor.
  const HWND combo = rt_control_handle(control_search_box);
  if (combo != nullptr && focus == GetWindow(combo, GW_CHILD)) search_entries();
}
