#pragma once
// Colours of a control drawn through a replaced window procedure: the search field's edit part and
// drop-down list get their back colour, text colour and background mode from here. There is one
// slot for the replaced procedure, so one control at a time can be coloured this way.
#include <windows.h>

#include <cstdint>

struct control_colour_record {
  std::int32_t used = 0;         // 1 once filled
  HBRUSH brush = nullptr;        // solid brush of the back colour; lives until the program ends
  std::int64_t text_colour = 0;  // RGB, red in the low byte
  std::int32_t bk_mode = 0;      // 1 transparent, 2 opaque
};

// One record for each control number 0 to 5.
inline constexpr int control_colour_count = 6;
extern control_colour_record control_colour_table[control_colour_count];
// The procedure that control_colours_set replaced.
extern WNDPROC combo_old_wndproc;

// Puts colour_wndproc in front of the control's window procedure and fills its record. 1 = done;
// 0 = the procedure could not be replaced (no such control, a number outside 0 to 5, or the slot is
// held by another live control), and nothing is stored.
int control_colours_set(int control, std::int64_t back_colour, std::int64_t text_colour, int bk_mode);

// WM_CTLCOLOREDIT and WM_CTLCOLORLISTBOX: the colours of the control's record; everything else goes
// to combo_old_wndproc.
LRESULT CALLBACK colour_wndproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
