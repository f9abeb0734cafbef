#include "launcher_restart.h"

#include "start_up.h"

void launcher_restart() { program_end(); }
