#include "editors_close.h"

#include "editor_state.h"
#include "entry_editor.h"
#include "settings_editor.h"

void editors_close() {
  if (editor.edit_mode_active == 1) entry_edit_cancel();
  if (editor.settings_editor_open != 0) settings_editor_cancel();
}
