#include "entry_new.h"

void new_entry_command() {}
