#pragma once
// The search over the entry list (titles and keywords) and its continuation below the last hit,
// the search field's change event and the clear button. Results go to the status line.
#include <string>

struct search_state {
  std::u16string search_term;  // the field's text when the last search began
  int search_last_hit = -1;    // row of the last search's hit; -1 when it found none
  int continue_started = 0;    // 1 once the continued search took its starting point
  int continue_row = 0;        // the row the continued search found last
  int list_row_count = 0;      // the entry list's rows when that starting point was taken
};

extern search_state search;

// The first row from the top whose title or keywords contain the field's text: selected, scrolled
// to the top and shown; a term that found a row goes to the top of the history.
void search_entries();
// The next matching row below the last hit (search_next_button).
void continue_search();
// The user typed in the field or chose a history item: nothing is left to continue.
void search_field_changed();
// search_clear_button: empties the field, keeping a chosen history item at its place.
void clear_search_field();
