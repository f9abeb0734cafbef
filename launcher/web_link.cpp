#include "web_link.h"

#include "controls.h"
#include "object_numbers.h"
#include "programs.h"
#include "project_settings.h"

web_link_state web_link;

void web_link_event() {
  web_link.link_url_copy = settings.cfg_link_url;
  // The status line stays as it is, unless the address cannot be opened at all.
  if (rt_program_run(web_link.link_url_copy, u"", u"", 0) == 0) {
    rt_control_set_text(control_status_line, u" Die Link-Adresse konnte nicht geöffnet werden!");
  }
}
