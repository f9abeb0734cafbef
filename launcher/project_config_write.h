#pragma once
// Writing the five project settings back to the project file's [QOR_Config].
#include <string>

#include "project_settings.h"

// Writes cfg_title, cfg_link_name, cfg_link_url, cfg_link_tooltip and cfg_background as the keys
// "0" to "4" of group "QOR_Config", in this order, and closes the file. Every other line of the
// file stays as it was. 1 when written; 0 when the file could not be written (it is then unchanged).
int write_project_config(const std::u16string& project_file, const project_settings& s);
