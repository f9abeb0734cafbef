#include "first_display.h"

#include "controls.h"
#include "entry_state.h"
#include "entry_view.h"
#include "files.h"
#include "fonts.h"
#include "images.h"
#include "launcher_state.h"
#include "main_window.h"
#include "object_numbers.h"
#include "window.h"

// The views as show_entry left them, made again over the background view that only now exists;
// show_entry has already read the entry, so the project file is not read again.
void first_display() {
  rt_window_set_erase_around_children(window_main, 1);
  // The control takes the picture's size; disabled, it leaves the mouse to the main window.
  rt_image_control_create(control_background_view, 290, 20, rt_image_width(image_background),
                          rt_image_height(image_background), rt_image_handle(image_background));
  rt_control_disable(control_background_view, 1);

  const std::u16string picture = program.program_dir + selected_entry.entry_picture_rel;
  if (rt_file_size(picture) >= 0) rt_window_set_erase_around_children(window_main, 1);
  entry_picture_show(picture);

  if (selected_entry.entry_description.empty()) {
    // Out of the window rather than hidden: its place, width and height stay.
    rt_control_resize(control_description_view, 290 + 2000, rt_keep, rt_keep, rt_keep);
    return;
  }
  rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"", style_description_view);
  rt_control_set_text(control_description_view, selected_entry.entry_description);
  rt_control_set_font(control_description_view, rt_font_handle(font_standard));
  rt_control_set_font(control_entry_list, rt_font_handle(font_standard));
  rt_control_set_font(-1, -1);
}
