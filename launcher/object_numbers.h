#pragma once
// The launcher's numbered objects: one number space each for windows, controls, fonts, images,
// timers, menus and commands. Every part of the launcher reaches its objects through these.

// Windows.
inline constexpr int window_message = 1;       // hidden message window, attached to the main window
inline constexpr int window_main = 4;          // the main window
inline constexpr int window_night_tint = 44;   // night-mode backdrop, same size as the main window

// Controls, all on the main window.
inline constexpr int control_entry_list = 0;
inline constexpr int control_entry_id_list = 1;
inline constexpr int control_search_box = 2;
inline constexpr int control_search_start_button = 3;
inline constexpr int control_search_clear_button = 4;
inline constexpr int control_search_next_button = 6;
inline constexpr int control_background_view = 7;
inline constexpr int control_entry_picture_view = 8;
inline constexpr int control_start_button = 34;
inline constexpr int control_description_view = 35;
inline constexpr int control_description_edit = 36;
inline constexpr int control_web_link = 37;
inline constexpr int control_web_link_hotspot = 38;
inline constexpr int control_target_tooltip_link = 40;
inline constexpr int control_status_line = 41;
inline constexpr int control_status_band = 42;
inline constexpr int control_title_bar_label = 43;
inline constexpr int control_link_name_label = 44;
inline constexpr int control_link_address_label = 45;
inline constexpr int control_link_tooltip_label = 46;
inline constexpr int control_background_label = 47;
inline constexpr int control_entry_title_label = 48;
inline constexpr int control_keywords_label = 49;
inline constexpr int control_picture_file_label = 50;
inline constexpr int control_target_file_label = 51;
inline constexpr int control_parameter_label = 52;
inline constexpr int control_description_label = 53;
inline constexpr int control_title_bar_edit = 56;
inline constexpr int control_link_name_edit = 57;
inline constexpr int control_link_address_edit = 58;
inline constexpr int control_link_tooltip_edit = 59;
inline constexpr int control_background_edit = 60;
inline constexpr int control_entry_title_edit = 61;
inline constexpr int control_picture_file_edit = 62;
inline constexpr int control_target_file_edit = 63;
inline constexpr int control_parameter_edit = 64;
inline constexpr int control_keywords_edit = 65;
inline constexpr int control_settings_save_button = 66;
inline constexpr int control_entry_save_button = 67;
inline constexpr int control_entry_cancel_button = 68;
inline constexpr int control_settings_cancel_button = 69;
inline constexpr int control_target_browse_button = 70;
inline constexpr int control_picture_browse_button = 71;
inline constexpr int control_background_browse_button = 72;

// Fonts.
inline constexpr int font_folder_glyph = 3;       // "Wingdings" 14
inline constexpr int font_standard = 5;           // "Arial" 10
inline constexpr int font_wordpad = 6;            // "Arial" 11
inline constexpr int font_arial_underlined = 7;   // "Arial" 10, underlined
inline constexpr int font_icon_works = 200;       // "Icon-Works Regular" 14, stored in the program
inline constexpr int font_software_kit = 201;     // "Software Kit 7" 14, stored in the program

// Images.
inline constexpr int image_link_backdrop = 11;    // never loaded
inline constexpr int image_background = 14;
inline constexpr int image_entry_picture = 15;
inline constexpr int image_icon_quit = 19;
inline constexpr int image_icon_night_mode = 20;
inline constexpr int image_icon_shutdown = 21;
inline constexpr int image_icon_mouseover = 22;
inline constexpr int image_icon_search = 23;
inline constexpr int image_icon_restart = 24;
inline constexpr int image_icon_delete = 25;
inline constexpr int image_icon_new_entry = 26;
inline constexpr int image_icon_cut = 27;
inline constexpr int image_icon_paste = 28;
inline constexpr int image_icon_copy = 29;
inline constexpr int image_icon_edit = 30;

// Timers, on the main window.
inline constexpr int tick_timer = 0;              // every 1000 ms; changes nothing
inline constexpr int night_restore_timer = 1;     // 400 ms

// Menus.
inline constexpr int main_menu = 0;
inline constexpr int entry_popup_menu = 14;

// Commands raised by menu items and keyboard shortcuts.
inline constexpr int cmd_quit = 1;
inline constexpr int cmd_edit_entry = 2;
inline constexpr int cmd_copy_entry = 3;
inline constexpr int cmd_paste_entry = 4;
inline constexpr int cmd_cut_entry = 5;
inline constexpr int cmd_new_entry = 6;
inline constexpr int cmd_delete_entry = 7;
inline constexpr int cmd_edit_title_bar = 8;
inline constexpr int cmd_edit_link = 9;
inline constexpr int cmd_edit_link_tooltip = 10;
inline constexpr int cmd_edit_background = 11;
inline constexpr int cmd_return_key = 12;
inline constexpr int cmd_toggle_mouseover = 21;
inline constexpr int cmd_toggle_night = 22;
inline constexpr int cmd_clear_search_terms = 23;
inline constexpr int cmd_save_window_pos = 24;
inline constexpr int cmd_reset_window_pos = 25;
inline constexpr int cmd_char_macron = 26;        // 26 to 43: special characters
inline constexpr int cmd_char_tab = 43;
inline constexpr int cmd_description_wordpad = 46;
inline constexpr int cmd_tool_calculator = 47;
inline constexpr int cmd_tool_notepad = 48;
inline constexpr int cmd_tool_word = 49;
inline constexpr int cmd_tool_wordpad = 50;
inline constexpr int cmd_tool_osk = 51;
inline constexpr int cmd_shutdown = 52;
inline constexpr int cmd_restart = 53;
inline constexpr int cmd_toggle_search = 54;
inline constexpr int cmd_about = 55;
inline constexpr int cmd_help_programs = 56;
inline constexpr int cmd_help_projects = 57;
inline constexpr int cmd_help_graphics = 58;

// Status line colours.
inline constexpr long status_back_colour = 0xFFFF9B;  // RGB(155,255,255), red in the low byte
