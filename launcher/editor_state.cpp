#include "editor_state.h"

editor_state editor;
