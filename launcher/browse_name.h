#pragma once
// What a browse button puts in its field from the path chosen in the open-file dialog: the file
// name, behind the part of the chosen folder that lies below the button's marker folder, so that
// the field names the file relative to "progs&docs\" or "pics\".
#include <string>

inline constexpr char16_t browse_marker_programs[] = u"progs&docs\\";
inline constexpr char16_t browse_marker_pictures[] = u"pics\\";
// The longest folder part kept in front of the file name.
inline constexpr int browse_folder_maximum = 200;

// chosen is split at its last backslash or slash. The marker is looked for in the folder part, the
// first occurrence ignoring case (also at the end of a longer folder name, as in "mypics\"); what
// follows it, at most 200 units, comes before the file name. Without the marker: the file name alone.
std::u16string browse_field_text(const std::u16string& chosen, const std::u16string& marker);
