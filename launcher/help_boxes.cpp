#include "help_boxes.h"

#include <string>

#include "dialogs.h"
#include "help_texts.h"

namespace {

constexpr unsigned information_ok = 0x40;  // MB_ICONINFORMATION with MB_OK

}  // namespace

void about_box_command() { rt_message_box(about_box_caption(), about_box_text(), information_ok); }

void help_box_command(int command) {
  const std::u16string text = help_text(command);
  if (text.empty()) return;
  rt_message_box(help_box_caption(), text, information_ok);
}
