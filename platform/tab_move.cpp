// Tab movement among the children of a launcher window.
#include <vector>

#include "tab_order.h"
#include "window_internal.h"

namespace {

// Every descendant, each window before the windows inside it, siblings in stacking order.
void collect(HWND parent, std::vector<HWND>& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    out.push_back(child);
    collect(child, out);
  }
}

bool enabled_up_to(HWND hwnd, HWND top) {
  for (HWND w = hwnd; w != nullptr && w != top; w = GetParent(w))
    if (!IsWindowEnabled(w)) return false;
  return true;
}

bool inside(HWND hwnd, HWND ancestor) { return hwnd == ancestor || IsChild(ancestor, hwnd); }

}  // namespace

HWND rt_tab_move(HWND window, bool backward) {
  std::vector<HWND> children;
  collect(window, children);
  std::vector<bool> stops(children.size(), false);
  HWND focus = GetFocus();
  int holder = -1;   // the stop that holds the focus
  int deepest = -1;  // else the innermost window that holds it
  HWND last_stop = nullptr;
  for (std::size_t i = 0; i < children.size(); ++i) {
    HWND child = children[i];
    // A window inside a stop (the edit field of a combo box with a tab stop) is reached through it.
    const bool within_stop = last_stop != nullptr && IsChild(last_stop, child);
    const bool stop = !within_stop && (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(child) &&
                      enabled_up_to(child, window);
    if (stop) last_stop = child;
    stops[i] = stop;
    if (focus == nullptr || !inside(focus, child)) continue;
    if (stop) holder = static_cast<int>(i);
    deepest = static_cast<int>(i);
  }
  const int current = holder >= 0 ? holder : deepest;
  const int next = tab_order_next(stops, current, backward);
  if (next < 0) return nullptr;
  HWND target = children[static_cast<std::size_t>(next)];
  SetFocus(target);
  return target;
}
