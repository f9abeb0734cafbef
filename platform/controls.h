#pragma once
// Numbered child controls of the launcher's windows: list box, combo box, button, edit, text, image
// and hyperlink. Each is a native child window in the container window (window_internal.h) whose
// child-window identifier is its number; what the user does with it arrives as control events
// (rt_event_control) with the control's number as object and one of the types below.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Event types beside the kinds' own notification-derived ones.
inline constexpr int rt_control_type_click = 0;          // list box, button, image, hyperlink
inline constexpr int rt_control_type_right_click = 1;    // list box, image: right button released
inline constexpr int rt_control_type_double_click = 2;   // list box, image
inline constexpr int rt_control_type_right_double = 3;   // image
inline constexpr int rt_control_type_change = 768;       // combo box: typed, or chosen from the list
inline constexpr int rt_control_type_focus = 14000;      // edit, editable combo box
inline constexpr int rt_control_type_focus_lost = 14001;
inline constexpr int rt_control_type_drag = 14002;       // list box, image

// rt_hyperlink_control_create_ex: draw a line under the text.
inline constexpr std::uint32_t rt_hyperlink_underline = 1;
// rt_image_control_create_ex: a sunken border round the picture.
inline constexpr std::uint32_t rt_image_border = 1;

// rt_control_set_color: which colour.
inline constexpr int rt_color_text = 1;
inline constexpr int rt_color_back = 2;

// ---- Creating ----
// x, y, width and height are pixels in the container window's client area. Each returns the native
// handle (for number -1 the number picked), 0 on failure; a failed create leaves the control the
// number named before as it was, a successful one destroys it.
std::intptr_t rt_listbox_control_create(int control, int x, int y, int width, int height);
// flags: Windows combo styles (CBS_DROPDOWN, CBS_SORT ...).
std::intptr_t rt_combobox_control_create(int control, int x, int y, int width, int height, std::uint32_t flags);
std::intptr_t rt_button_control_create(int control, int x, int y, int width, int height,
                                       const std::u16string& text);
// flags: Windows button styles added to the push button.
std::intptr_t rt_button_control_create_ex(int control, int x, int y, int width, int height,
                                          const std::u16string& text, std::uint32_t flags);
std::intptr_t rt_edit_control_create(int control, int x, int y, int width, int height, const std::u16string& text);
// flags: Windows edit styles (ES_MULTILINE, ES_READONLY, WS_VSCROLL ...).
std::intptr_t rt_edit_control_create_ex(int control, int x, int y, int width, int height,
                                        const std::u16string& text, std::uint32_t flags);
std::intptr_t rt_text_control_create(int control, int x, int y, int width, int height, const std::u16string& text);
// picture: a bitmap or icon handle, 0 for none. With a picture the control takes its size.
std::intptr_t rt_image_control_create(int control, int x, int y, int width, int height, std::intptr_t picture);
std::intptr_t rt_image_control_create_ex(int control, int x, int y, int width, int height, std::intptr_t picture,
                                         std::uint32_t flags);
// The text in the text colour, in hover_colour while the mouse is over it.
std::intptr_t rt_hyperlink_control_create_ex(int control, int x, int y, int width, int height,
                                             const std::u16string& text, std::int64_t hover_colour,
                                             std::uint32_t flags);

// ---- Any control ----
// The native handle; 0 if the number names no control. Safe from any thread at any time for numbers
// 0 to 1023 (the worker thread reads handles while the main thread creates controls); other numbers
// answer on the main thread only.
HWND rt_control_handle(int control);
int rt_control_exists(int control);
void rt_control_hide(int control, int hide);
void rt_control_disable(int control, int state);
void rt_control_focus(int control);
// font: a font handle; -1 the system's default interface font; 0 the system's basic font. Control -1
// sets the default font for controls created from then on instead.
void rt_control_set_font(int control, std::intptr_t font);
void rt_control_set_text(int control, const std::u16string& text);
std::u16string rt_control_get_text(int control);
// which: rt_color_text or rt_color_back; colour -1 goes back to the system colour. For text, list
// box, edit and hyperlink controls.
void rt_control_set_color(int control, int which, std::int64_t colour);
// -65535 (rt_keep) keeps a value.
void rt_control_resize(int control, int x, int y, int width, int height);
void rt_control_set_tooltip(int control, const std::u16string& text);

// ---- List boxes and combo boxes (rows from 0) ----
// Before the row at position; -1 adds it at the end, or in its sorted place in a sorted list.
void rt_control_add_item(int control, int position, const std::u16string& text);
// Appends the rows in order, as rt_control_add_item at -1 does, with one repaint at the end instead
// of one per row.
void rt_control_add_items(int control, const std::vector<std::u16string>& texts);
// Replaces the text of an existing row; the row keeps its place and, when it was selected, its
// selection. Only the row is drawn again.
void rt_control_set_item_text(int control, int row, const std::u16string& text);
void rt_control_remove_item(int control, int row);
void rt_control_clear_items(int control);
int rt_control_count_items(int control);
std::u16string rt_control_get_item_text(int control, int row);
// List box: the selected row; combo box: the row chosen in the list; -1 when none. 0 for other kinds.
int rt_control_get_state(int control);
// List box: selects the row (-1: none) and scrolls it into view; combo box: chooses the row.
// Image control: state is a picture handle (0: none) to show instead.
void rt_control_set_state(int control, std::intptr_t state);
