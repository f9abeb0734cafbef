#pragma once
// The state the layer keeps per control, and the table of controls.
#include <windows.h>

#include <cstdint>
#include <string>

#include "numbered.h"

enum class control_kind { list_box, combo_box, button, edit, text, image, hyperlink };

// A colour set with rt_control_set_color, and the brush that paints it.
struct control_colour {
  bool set = false;
  COLORREF colour = 0;
  HBRUSH brush = nullptr;  // back colours only
};

// The left button held down on a list row or an image, watched for the start of a drag.
struct mouse_press {
  bool armed = false;
  POINT at{};
};

struct control_picture {
  HANDLE handle = nullptr;  // the bitmap or icon shown; the program's, not ours
  bool icon = false;
  SIZE size{};
  HBITMAP premultiplied = nullptr;  // ours: the copy drawn when the bitmap has an alpha channel
};

struct control_record {
  HWND hwnd = nullptr;
  control_kind kind = control_kind::text;
  int window = -1;  // the window that holds it
  control_colour text_colour;
  control_colour back_colour;
  mouse_press press;
  bool right_double = false;  // image: the next right release ends a right double click
  control_picture picture;    // image
  bool hover = false;         // hyperlink
  COLORREF hover_colour = 0;
  bool underline = false;
  HCURSOR hand = nullptr;
  HFONT font = nullptr;       // hyperlink: the font it draws with
  bool chosen_from_list = false;  // combo box: the user's last change was a choice from the list
  int closed_height = 0;          // combo box: the height it keeps while closed
  bool has_tooltip = false;       // its tool (and its field's) is in the window's tooltip window
};

numbered_table<control_record>& control_table();
control_record* control_find(int control);
// The record of one of our controls by its native handle, with its number; nullptr when not ours.
control_record* control_find_hwnd(HWND hwnd, int& number);

// Raises the control's event of that type; a disabled control raises none (what reaches it then, such
// as losing the focus as it is disabled, comes from the program).
void control_post(const control_record& record, int number, int type);

// Publishes the handle for rt_control_handle (0 to withdraw it).
void control_publish(int control, HWND hwnd);
// Takes the control out of the table and frees what the record owns; the window itself is the caller's.
void control_forget(int control);

// Fonts as the program gives them: a handle, -1 for the system's default interface font, 0 for none
// (the control then draws with the system's basic font).
HFONT control_font_of(std::intptr_t font);
// Font for controls created from now on.
HFONT control_default_font();
void control_set_default_font(std::intptr_t font);

// The layer's message handling on each control (controls_proc.cpp).
bool control_hook(HWND hwnd, int control);

// Pictures of image controls (controls_image.cpp).
void image_set_picture(control_record& record, HANDLE picture);
void image_free_picture(control_picture& picture);
void image_paint(const control_record& record, HDC dc);
// Hyperlinks (controls_hyperlink.cpp).
void hyperlink_paint(const control_record& record, HDC dc);
void hyperlink_mouse_moved(control_record& record);
void hyperlink_poll(control_record& record);
inline constexpr UINT_PTR hyperlink_timer_id = 0x514F;  // on the hyperlink's own window

// Combo box: makes the closed control the recorded height again (after a font or size change).
void combo_fit_height(const control_record& record);
bool combo_editable(HWND combo);

// Texts at the Windows boundary (UTF-16 both sides).
inline std::wstring control_wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string control_text(const wchar_t* text, std::size_t size) {
  return std::u16string(text, text + size);
}
