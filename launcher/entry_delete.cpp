#include "entry_delete.h"

#include <windows.h>

#include "controls.h"
#include "dialogs.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "editors_close.h"
#include "entry_file_changes.h"
#include "entry_list.h"
#include "entry_save.h"
#include "entry_state.h"
#include "entry_view.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "popup_button.h"

delete_questions delete_asked;

namespace {

constexpr unsigned question_flags = MB_YESNO | MB_ICONEXCLAMATION;

int ask(const std::u16string& text) { return rt_message_box(program.product_title, text, question_flags); }

// Asked once per run of the launcher; the answer holds until it ends.
void ask_whether_to_keep_asking() {
  if (delete_asked.delete_asked_once != 0) return;
  const int answer = ask(u"Soll in dieser Sitzung weiterhin eine Sicherheitsabfrage erscheinen ?");
  delete_asked.delete_no_confirm = answer == IDNO ? 1 : 0;
  delete_asked.delete_asked_once = 1;
}

bool confirmed(const std::u16string& title) {
  if (delete_asked.delete_no_confirm == 1) return true;
  // A box that could not be shown deletes nothing.
  return ask(u"Den markierten Eintrag ...\r[ " + title + u" ]\r... wirklich l\u00F6schen ?") == IDYES;
}

}  // namespace

void delete_entry_command() {
  read_popup_button();
  if (popup_right_click == 1) return;
  editors_close();
  editing_items_back();

  const int row = rt_control_get_state(control_entry_list);
  const std::u16string delete_title = row >= 0 ? rt_control_get_item_text(control_entry_list, row) : u"";
  const int id_row = rt_control_get_state(control_entry_id_list);
  selected_entry.selected_row = row;
  selected_entry.selected_id = id_row >= 0 ? rt_control_get_item_text(control_entry_id_list, id_row) : u"";

  ask_whether_to_keep_asking();
  if (!confirmed(delete_title)) return;

  if (!remove_entry(program.project_file, selected_entry.selected_id)) {
    // The file still holds the entry: so do the lists.
    rt_control_set_text(control_status_line, status_not_saved);
    return;
  }

  rt_control_clear_items(control_entry_list);
  rt_control_clear_items(control_entry_id_list);
  entry_save.row_to_select = row < 1 ? 0 : row - 1;
  load_entry_lists();
  normal_layout();
  rt_control_set_state(control_entry_list, entry_save.row_to_select);
  show_entry();
}
