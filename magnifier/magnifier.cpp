// The magnifier's program body: the main form, its message loop, and the end.
#include <windows.h>

#include "Unit4.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Application->Initialize();
  if (!Application->CreateForm(Form1)) return 1;  // the stored form description did not load
  Application->Run();
  Application->DestroyForms();
  return 0;
}
