#pragma once
// The project's web link: control 38 lies over the link text (control 37) and takes its mouse events.
#include <string>

struct web_link_state {
  std::u16string link_url_copy;  // the address handed to the last start
};

extern web_link_state web_link;

// Any event of control 38, whatever its type: opens the project's link address (settings.cfg_link_url)
// with the program start, which hands what is no program to the shell. The status line stays as it is.
void web_link_event();
