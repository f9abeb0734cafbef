// QOR.exe: the launcher reads no command line.
#include <windows.h>

#include "start_up.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { program_start(); }
