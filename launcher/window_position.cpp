#include "window_position.h"

#include "controls.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "settings_file.h"
#include "text.h"
#include "window.h"

void save_window_position() {
  const int x = rt_window_x(window_main);
  const int y = rt_window_y(window_main);
  rt_settings_open(program.project_file);
  rt_settings_select_group(u"System");
  rt_settings_write_string(u"WinX", rt_str_from_int(x));
  rt_settings_write_string(u"WinY", rt_str_from_int(y));
  rt_settings_write_string(u"Win_Std", u"0");
  rt_settings_close();
  rt_control_set_text(control_status_line, u" Fensterposition wurde gesichert.");
}

void reset_window_position() {
  rt_settings_open(program.project_file);
  rt_settings_select_group(u"System");
  rt_settings_write_string(u"Win_Std", u"1");
  rt_settings_close();
  rt_control_set_text(control_status_line, u" Fensterposition wurde zurückgesetzt.");
}
