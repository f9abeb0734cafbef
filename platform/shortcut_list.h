#pragma once
// A window's keyboard shortcuts: (key code with modifier bits, event number) entries. Portable.
// A code is the Windows virtual-key code plus 0x10000 for Shift, 0x20000 for Ctrl, 0x40000 for Alt.
#include <vector>

inline constexpr int shortcut_shift = 0x10000;
inline constexpr int shortcut_ctrl = 0x20000;
inline constexpr int shortcut_alt = 0x40000;
inline constexpr int shortcut_key_tab = 0x09;

enum class shortcut_action { raise_event, focus_next, focus_previous };

struct shortcut_entry {
  int code = 0;
  int event = 0;
  shortcut_action action = shortcut_action::raise_event;
};

struct shortcut_list {
  std::vector<shortcut_entry> entries;
};

// What every window starts with: Tab moves the focus forward, Shift+Tab back.
shortcut_list shortcut_list_initial();
// Adds the shortcut; a key already in the list (same modifiers) only gets the new event number.
void shortcut_list_add(shortcut_list& list, int code, int event);
void shortcut_list_remove(shortcut_list& list, int code);
// The entry for the code; nullptr when there is none.
const shortcut_entry* shortcut_list_find(const shortcut_list& list, int code);
// The code of a key press: the key and the modifiers held.
int shortcut_code(int virtual_key, bool shift, bool ctrl, bool alt);
