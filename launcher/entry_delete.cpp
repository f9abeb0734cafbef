#include "entry_delete.h"

delete_questions delete_asked;

void delete_entry_command() {}
