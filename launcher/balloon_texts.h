#pragma once
// What the three balloon tooltips of the main window say.
#include <array>
#include <string>

// The entry editor's tooltip link explains the programs folder.
extern const char16_t hint_progs_folder[];

inline constexpr char16_t balloon_title[] = u"Info";
inline constexpr int balloon_icon_info_large = 4;

struct balloon_tool_text {
  int control = 0;
  std::u16string text;
};

// In the order they are registered: the web link's hotspot (the project's link tooltip and a CR),
// the START button (the administrator check's result), the entry editor's tooltip link.
std::array<balloon_tool_text, 3> balloon_tool_texts(const std::u16string& link_tooltip, int user_is_admin);
