#include "balloon_texts.h"

#include "object_numbers.h"

const char16_t hint_progs_folder[] =
    u"Sie können auch portable Programm-Ordner in das Verzeichnis ...\\progs&docs von QOR kopieren. Es wird dann "
    u"zur Auswahl der ausführenden Datei der relative Pfad hinzugefügt.";

std::array<balloon_tool_text, 3> balloon_tool_texts(const std::u16string& link_tooltip, int user_is_admin) {
  return {{
      {control_web_link_hotspot, link_tooltip + u"\r"},
      {control_start_button, user_is_admin == 1 ? u":-) Adminrechte vorhanden." : u":-( Adminrechte nicht vorhanden."},
      {control_target_tooltip_link, hint_progs_folder},
  }};
}
