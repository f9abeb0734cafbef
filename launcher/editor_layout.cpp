#include "editor_layout.h"

#include <cstddef>

#include "controls.h"
#include "edit_shortcuts.h"
#include "object_numbers.h"
#include "window.h"

namespace {

constexpr int entry_row_controls[] = {control_entry_title_edit,  control_keywords_edit,       control_description_edit,
                                      control_picture_file_edit, control_target_file_edit,    control_parameter_edit,
                                      control_target_browse_button, control_picture_browse_button,
                                      control_entry_save_button, control_entry_cancel_button};
constexpr int settings_row_controls[] = {control_title_bar_edit,      control_link_name_edit,
                                         control_link_address_edit,   control_link_tooltip_edit,
                                         control_background_edit,     control_background_browse_button,
                                         control_settings_save_button, control_settings_cancel_button};

template <std::size_t N>
void set_row(const int (&controls)[N], int open) {
  for (int c : controls) rt_control_disable(c, open ? 0 : 1);
}

}  // namespace

void main_height_set(int height) {
  rt_window_resize(window_main, rt_keep, rt_keep, rt_keep, height);
  rt_window_resize(window_night_tint, rt_keep, rt_keep, rt_keep, height);
}

void normal_layout() {
  entry_row_set_open(0);
  edit_menu_enable();
  rt_control_disable(control_entry_list, 0);
  main_height_set(height_normal);
  rt_control_disable(control_start_button, 0);
}

void entry_row_set_open(int open) { set_row(entry_row_controls, open); }
void settings_row_set_open(int open) { set_row(settings_row_controls, open); }
