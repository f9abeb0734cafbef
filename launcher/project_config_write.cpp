#include "project_config_write.h"

#include "settings_file.h"

int write_project_config(const std::u16string& project_file, const project_settings& s) {
  // A file that cannot be read is not refused here: its close then reports that nothing was written.
  rt_settings_open(project_file, 2);
  rt_settings_select_group(u"QOR_Config");
  rt_settings_write_string(u"0", s.cfg_title);
  rt_settings_write_string(u"1", s.cfg_link_name);
  rt_settings_write_string(u"2", s.cfg_link_url);
  rt_settings_write_string(u"3", s.cfg_link_tooltip);
  rt_settings_write_string(u"4", s.cfg_background);
  return rt_settings_close();
}
