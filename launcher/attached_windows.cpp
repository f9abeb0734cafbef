#include "attached_windows.h"

#include <shobjidl.h>

#include "attach_list.h"
#include "events.h"
#include "window.h"

namespace {

// Keeps the size, does not activate, keeps the stacking order; the move raises the child's own move
// event, which runs attached_windows_follow nested.
void move_keeping_size(int window, int x, int y) { rt_window_resize(window, x, y, rt_keep, rt_keep); }

const window_position_ops real_windows{rt_window_x, rt_window_y, move_keeping_size};

}  // namespace

int window_attach(int child, int parent) {
  attach_list_add(attach_list, child, parent, real_windows);
  rt_event_bind(rt_event_move, attached_windows_follow, parent);
  rt_event_bind(rt_event_move, attached_windows_follow, child);
  return 0;
}

void attached_windows_follow() { attach_list_follow(attach_list, rt_event_window(), real_windows); }

int taskbar_button_set(HWND window) {
  // Start-up holds COM already; this call only nests. A failed initialisation is not balanced.
  const HRESULT com = CoInitialize(nullptr);
  ITaskbarList* taskbar = nullptr;
  if (SUCCEEDED(CoCreateInstance(__uuidof(TaskbarList), nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskbarList),
                                 reinterpret_cast<void**>(&taskbar))) &&
      taskbar != nullptr) {
    taskbar->HrInit();
    taskbar->DeleteTab(window);
    taskbar->Release();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
