// A window's keyboard shortcut list.
#include <algorithm>

#include "shortcut_list.h"

namespace {

std::vector<shortcut_entry>::iterator find_code(shortcut_list& list, int code) {
  return std::find_if(list.entries.begin(), list.entries.end(), [&](const shortcut_entry& e) { return e.code == code; });
}

}  // namespace

shortcut_list shortcut_list_initial() {
  shortcut_list list;
  list.entries.push_back({shortcut_key_tab, 0, shortcut_action::focus_next});
  list.entries.push_back({shortcut_key_tab | shortcut_shift, 0, shortcut_action::focus_previous});
  return list;
}

void shortcut_list_add(shortcut_list& list, int code, int event) {
  const auto it = find_code(list, code);
  if (it == list.entries.end()) {
    list.entries.push_back({code, event, shortcut_action::raise_event});
    return;
  }
  it->event = event;
  it->action = shortcut_action::raise_event;
}

void shortcut_list_remove(shortcut_list& list, int code) {
  const auto it = find_code(list, code);
  if (it != list.entries.end()) list.entries.erase(it);
}

const shortcut_entry* shortcut_list_find(const shortcut_list& list, int code) {
  const auto it = std::find_if(list.entries.begin(), list.entries.end(), [&](const shortcut_entry& e) { return e.code == code; });
  return it == list.entries.end() ? nullptr : &*it;
}

int shortcut_code(int virtual_key, bool shift, bool ctrl, bool alt) {
  return (virtual_key & 0xFFFF) | (shift ? shortcut_shift : 0) | (ctrl ? shortcut_ctrl : 0) | (alt ? shortcut_alt : 0);
}
