#include "launcher_state.h"

program_info program;
launcher_flags flags;

void launcher_state_init() {
  program = program_info{};
  program.product_title = u"QOR - Tolvane";
  program.version_text = u" Version 2.7.5.2";
  program.data_dir = u"Public\\Data\\";
  flags = launcher_flags{};
  flags.search_slots_max = 19;
  flags.search_from_start = 1;
}

void launcher_set_program_dir(const std::u16string& program_dir) {
  program.program_dir = program_dir;
  program.project_file = program_dir + program.data_dir + u"System\\QOR.dat";
}
