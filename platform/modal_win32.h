#pragma once
// Modality of the layer's message boxes and file dialogs. Windows only.
#include <windows.h>

#include <vector>

struct modal_state {
  HWND owner = nullptr;            // the box's owner: the foreground window when it is one of ours
  std::vector<HWND> disabled;      // windows this box disabled
  std::vector<HWND> were_topmost;  // windows that lost their stay-on-top state
};

// Before the box opens: picks the owner and disables every other visible window of this thread;
// windows that stay on top stop doing so. The box itself disables its owner.
modal_state modal_begin();
// After the box has closed: everything modal_begin changed is set back.
void modal_end(const modal_state& state);
