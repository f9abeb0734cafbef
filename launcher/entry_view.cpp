#include "entry_view.h"

// The new picture view is repainted with its frame and children through Windows directly.
#include <windows.h>

#include "controls.h"
#include "entry_state.h"
#include "files.h"
#include "fonts.h"
#include "image_fit.h"
#include "images.h"
#include "launcher_state.h"
#include "main_window.h"
#include "object_numbers.h"

namespace {

void show_description(const std::u16string& description) {
  if (description.empty()) {
    rt_control_hide(control_description_view, 1);
    return;
  }
  rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"", style_description_view);
  // Filled while hidden: a shown view redraws its scroll bar at once when the text is set and again
  // for the font; hidden, it is drawn once, in the paint after it is shown.
  rt_control_hide(control_description_view, 1);
  rt_control_set_text(control_description_view, description);
  rt_control_set_font(control_description_view, rt_font_handle(font_standard));
  rt_control_hide(control_description_view, 0);
}

}  // namespace

void entry_picture_show(const std::u16string& path) {
  // -1: no such file; -2: a folder, which is also what an entry without a picture file names.
  if (rt_file_size(path) < 0) {
    rt_control_hide(control_entry_picture_view, 1);
    return;
  }
  rt_control_hide(control_entry_picture_view, 1);
  // A file that cannot be read keeps the last entry's picture under the number: show none instead.
  const bool loaded = image_load_for_fit(image_entry_picture, path, 212, 180) != 0;
  image_fit(image_entry_picture, 212, 180);
  rt_image_control_create(control_entry_picture_view, 316, 90, 212, 180,
                          loaded ? rt_image_handle(image_entry_picture) : 0);
  RedrawWindow(rt_control_handle(control_entry_picture_view), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  rt_control_hide(control_entry_picture_view, 0);
}

void show_entry() {
  const int row = rt_control_get_state(control_entry_list);
  rt_control_set_state(control_entry_id_list, row);
  const std::u16string title = row >= 0 ? rt_control_get_item_text(control_entry_list, row) : u"";
  // The id list's row of the same index; empty when it has no such row.
  const std::u16string id = row >= 0 ? rt_control_get_item_text(control_entry_id_list, row) : u"";
  select_entry_row(selected_entry, row, title, id);

  read_selected_entry(selected_entry, program.project_file, program.data_dir);
  show_description(selected_entry.entry_description);
  entry_picture_show(program.program_dir + selected_entry.entry_picture_rel);
  rt_control_focus(control_entry_list);
}
