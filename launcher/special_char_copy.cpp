#include "special_char_copy.h"

#include <string>

#include "clipboard.h"
#include "controls.h"
#include "object_numbers.h"
#include "special_chars.h"

void special_char_copy(int command) {
  const std::u16string characters = special_char_clipboard_text(command);
  if (characters.empty()) return;
  // Another program may hold the clipboard: the user must not paste, trusting the status line,
  // what was there before.
  if (rt_clipboard_set_text(characters) != 0) {
    rt_control_set_text(control_status_line, special_char_status_text(command));
  } else {
    rt_control_set_text(control_status_line, special_char_not_copied_text(command));
  }
}
