#include "entry_list_reload.h"

#include <cstddef>

#include "controls.h"
#include "entry_store.h"
#include "launcher_state.h"
#include "object_numbers.h"

namespace {

// What the two lists hold, as this reload last put it there; valid only while nothing else changed
// them.
struct reload_memory {
  bool valid = false;
  entry_rows rows;
};

reload_memory last;

bool lists_hold_last(const entry_rows& now) {
  const auto size = static_cast<int>(last.rows.ids.size());
  return last.valid && now.ids == last.rows.ids && rt_control_count_items(control_entry_list) == size &&
         rt_control_count_items(control_entry_id_list) == size;
}

}  // namespace

void entry_lists_forget() {
  last.valid = false;
  last.rows = {};
}

void entry_lists_reload() {
  entry_rows now = read_entry_rows(program.project_file);
  if (now.file_found && lists_hold_last(now)) {
    for (std::size_t i = 0; i < now.titles.size(); ++i) {
      if (now.titles[i] == last.rows.titles[i]) continue;
      rt_control_set_item_text(control_entry_list, static_cast<int>(i), now.titles[i]);
    }
  } else {
    rt_control_clear_items(control_entry_list);
    rt_control_clear_items(control_entry_id_list);
    // A missing project file leaves both lists empty.
    if (now.file_found) {
      rt_control_add_items(control_entry_id_list, now.ids);
      rt_control_add_items(control_entry_list, now.titles);
    }
  }
  last.valid = now.file_found == 1;
  last.rows = std::move(now);
}
