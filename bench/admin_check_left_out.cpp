// For the benchmark's launcher without the administrator check: start-up calls this in place of the
// check, so that what the check costs start-up shows as the difference. Linked before the launcher's
// library, it keeps the library's own check out of the program.
#include "admin_check.h"

void admin_check() {}
