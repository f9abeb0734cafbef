#include "web_link.h"

#include "programs.h"
#include "project_settings.h"

web_link_state web_link;

void web_link_event() {
  web_link.link_url_copy = settings.cfg_link_url;
  rt_program_run(web_link.link_url_copy, u"", u"", 0);
}
