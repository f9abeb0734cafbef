#pragma once
// The launcher's shared state that start-up fixes and every other part reads. It starts zeroed:
// numbers 0, texts empty; launcher_state_init() sets the start values.
#include <string>

struct program_info {
  std::u16string product_title;
  std::u16string version_text;
  std::u16string data_dir;
  std::u16string program_dir;
  std::u16string project_file;
  int user_is_admin = 0;
  std::u16string about_line_a, about_line_b, about_line_c, about_line_d;
};

struct launcher_flags {
  int search_bar_shown = 0;
  int search_slots_max = 0;
  int search_from_start = 0;
  int mouseover_mode = 0;
  int mouseover_armed = 0;
  int night_mode = 0;
  int quit_requested = 0;
  int first_size_done = 0;
};

extern program_info program;
extern launcher_flags flags;

// Titles, data folder and flags as start-up sets them (before the program folder is known).
void launcher_state_init();
// program_dir and, from it, project_file.
void launcher_set_program_dir(const std::u16string& program_dir);
