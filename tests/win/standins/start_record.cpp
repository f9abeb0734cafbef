// Stand-in for a program that is only started (the calculator, Notepad, Word, the on-screen
// keyboard, an entry's program, the web link's target): records how it was started and ends.
#include "start_record.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  stand_in_record_start();
  return 0;
}
