#include "browse_file.h"

#include "editor_state.h"

void browse_file() {}

void browse_button_event(int /*control*/) {}
