#include "search_run.h"

#include "controls.h"
#include "entry_view.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "search_match.h"
#include "settings_file.h"

search_state search;

namespace {

constexpr char16_t keywords_group[] = u"Progs_Docs_Keywords";

void status(const std::u16string& text) { rt_control_set_text(control_status_line, text); }

// The project file is open with the keywords group selected.
bool row_matches(int row, const std::u16string& term) {
  const std::u16string keywords =
      rt_settings_read_string(rt_control_get_item_text(control_entry_id_list, row), u"");
  return search_row_matches(rt_control_get_item_text(control_entry_list, row), keywords, term) == 1;
}

void open_keywords() {
  rt_settings_open(program.project_file);
  rt_settings_select_group(keywords_group);
}

// The row at the top of the list as far as it scrolls, selected and shown.
void show_hit(int row) {
  SendMessageW(rt_control_handle(control_entry_list), LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
  rt_control_set_state(control_entry_list, row);
  show_entry();
}

// A term already in the history (exactly) keeps its place; a new one goes to the top, and the
// bottom item goes when the history is full.
void history_record(const std::u16string& term) {
  const int count = rt_control_count_items(control_search_box);
  for (int row = 0; row < count; ++row)
    if (rt_control_get_item_text(control_search_box, row) == term) return;
  rt_control_add_item(control_search_box, 0, term);
  if (count >= flags.search_slots_max + 1) rt_control_remove_item(control_search_box, count);
}

}  // namespace

void search_entries() {
  status(u"");
  flags.search_from_start = 1;
  search.continue_started = 0;
  search.continue_row = 0;
  search.search_last_hit = -1;
  search.search_term = rt_control_get_text(control_search_box);
  if (search.search_term.empty()) return;
  open_keywords();
  const int rows = rt_control_count_items(control_entry_list);
  for (int row = 0; row < rows; ++row) {
    if (!row_matches(row, search.search_term)) continue;
    show_hit(row);
    search.search_last_hit = row;
    break;
  }
  if (search.search_last_hit >= 0) {
    history_record(search.search_term);
    flags.search_from_start = 0;
    status(search_hit_status(search.search_term, 0));
    rt_control_hide(control_search_next_button, 0);
  } else {
    status(search_miss_status(search.search_term));
  }
  rt_settings_close();
}

void continue_search() {
  if (flags.search_from_start == 1) {
    status(u"");
  } else {
    if (search.continue_started == 0) {
      search.continue_started = 1;
      search.continue_row = search.search_last_hit;
      search.list_row_count = rt_control_count_items(control_entry_list);
    }
    open_keywords();
    const std::u16string term = rt_control_get_text(control_search_box);
    const int rows_now = rt_control_count_items(control_entry_list);
    bool found = false;
    while (++search.continue_row < search.list_row_count) {
      // Rows deleted since the count was taken never match.
      if (search.continue_row >= rows_now || !row_matches(search.continue_row, term)) continue;
      show_hit(search.continue_row);
      status(search_hit_status(search.search_term, 1));
      found = true;
      break;
    }
    if (!found) {
      status(continue_miss_status);
      rt_control_hide(control_search_next_button, 1);
      flags.search_from_start = 1;
    }
    rt_settings_close();
  }
  HWND list = rt_control_handle(control_entry_list);
  if (GetFocus() != list) rt_control_focus(control_entry_list);
}

void search_field_changed() { flags.search_from_start = 1; }

void clear_search_field() {
  rt_control_hide(control_search_next_button, 1);
  flags.search_from_start = 1;
  rt_control_set_text(control_search_box, u"");
  const int chosen = rt_control_get_state(control_search_box);
  if (chosen >= 0) {
    const std::u16string text = rt_control_get_item_text(control_search_box, chosen);
    rt_control_remove_item(control_search_box, chosen);
    rt_control_add_item(control_search_box, chosen, text);
  }
  status(u"");
  rt_control_focus(control_search_box);
}
