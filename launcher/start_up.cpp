#include "start_up.h"

#include <windows.h>
#include <objbase.h>

#include "about_texts.h"
#include "admin_check.h"
#include "attach_list.h"
#include "night_mode.h"
#include "background.h"
#include "files.h"
#include "fonts.h"
#include "images.h"
#include "launcher_state.h"
#include "link_cursor.h"
#include "main_loop.h"
#include "main_window.h"
#include "menu_build.h"
#include "monitors.h"
#include "picture.h"
#include "program_dir.h"
#include "project_settings.h"
#include "search_bar.h"
#include "settings_file.h"
#include "stored_data.h"
#include "window.h"
#include "window_geometry.h"

void program_start() {
  rt_window_services_start();
  launcher_state_init();  // titles, the data folder and the flags
  admin_check();  // before any window: the main window shows only once "net user" has answered
  about_texts_decipher();
  stored_fonts_load();
  attach_list.clear();
  arrow_cursor_load();
  picture_register_start_up_readers();
  rt_monitors_enumerate();
  window_geometry_fix(geometry, rt_monitor_width(0), rt_monitor_height(0));
  launcher_set_program_dir(program_dir_get());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  read_project_settings(settings, program.project_file, program.product_title);
  load_background();
  main_window_create();
  main_loop();
}

void program_quit() {
  if (flags.night_mode == 1) night_mode_cleanup();
  save_search_history();
  program_end();
}

void program_end() {
  rt_settings_end();
  rt_files_close_all();
  CoUninitialize();
  rt_window_services_end();
  menu_icons_free();
  rt_images_free_all();
  rt_fonts_free_all();
  ExitProcess(0);
}
