// Delays, at 1 ms timer resolution from the first one on.
#include <windows.h>
#include <timeapi.h>

#include "worker_thread.h"

void rt_delay(int milliseconds) {
  // Once per process, whichever thread asks first; the resolution stays until the process ends.
  static const bool raised = timeBeginPeriod(1) == TIMERR_NOERROR;
  (void)raised;
  Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0);
}
