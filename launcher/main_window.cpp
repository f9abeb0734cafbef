#include "main_window.h"

#include <windows.h>

#include "attached_windows.h"
#include "controls.h"
#include "dialogs.h"
#include "edit_shortcuts.h"
#include "editor_layout.h"
#include "entry_list.h"
#include "entry_state.h"
#include "entry_view.h"
#include "fonts.h"
#include "images.h"
#include "launcher_state.h"
#include "balloon_tooltips.h"
#include "link_cursor.h"
#include "menu_build.h"
#include "object_numbers.h"
#include "popup_button_callback.h"
#include "project_settings.h"
#include "search_bar.h"
#include "stored_data.h"
#include "timers.h"
#include "window.h"
#include "window_geometry.h"
#include "worker_thread.h"

namespace {

constexpr std::int64_t hover_red = 0x0000FF;            // RGB(255,0,0)
constexpr std::int64_t night_tint_colour = 0x33AEE6;    // RGB(230,174,51)
constexpr std::int64_t web_link_colour = 0xF3170C;      // RGB(12,23,243)
constexpr std::int64_t tooltip_link_colour = 0x7D677D;  // RGB(125,103,125)
constexpr int list_hextent = 350;

void font_failed(const char16_t* text) { rt_message_box(u"Error", text, MB_OK | MB_ICONERROR); }

void load_arial(int number, int points, int style) {
  if (rt_font_load_styled(number, u"Arial", points, style) == 0) font_failed(u"Can't open Font 'Arial'.");
}

void set_font(int control, int font) {
  const std::intptr_t handle = rt_font_handle(font);
  if (handle != 0) rt_control_set_font(control, handle);
}

struct label {
  int control;
  int x, y, w, h;
  const char16_t* text;
};

void create_labels() {
  static const label labels[] = {
      {control_title_bar_label, 6, 475, 100, 20, u"Titelleiste Eintrag"},
      {control_link_name_label, 6, 475, 100, 20, u"Link-Name Eintrag"},
      {control_link_address_label, 204, 475, 100, 20, u"Link-Adresse Eintrag"},
      {control_link_tooltip_label, 6, 475, 100, 20, u"Link-ToolTip Eintrag"},
      {control_background_label, 6, 475, 200, 20, u"Hintergundbild Eintrag"},
      {control_entry_title_label, 6, 530, 100, 20, u"Titel Eintrag"},
      {control_keywords_label, 6, 580, 100, 20, u"Keywords"},
      {control_picture_file_label, 288, 530, 200, 20, u"Grafik-Datei (png, jpg, bmp, tif)"},
      {control_target_file_label, 470, 530, 200, 20, u"Prog/Dok-Datei (exe/lnk/url/pdf)"},
      {control_parameter_label, 660, 530, 100, 20, u"Programm-Parameter"},
      {control_description_label, 290, 580, 150, 20, u"Beschreibung Eintrag"},
  };
  for (const label& l : labels) rt_text_control_create(l.control, l.x, l.y, l.w, l.h, l.text);
}

struct box {
  int control;
  int x, y, w, h;
};

void create_edits(std::initializer_list<box> edits) {
  for (const box& b : edits) rt_edit_control_create(b.control, b.x, b.y, b.w, b.h, u"");
}

// Steps 2 to 7: the two helper windows before the main window, then the main window itself. The
// message window is never meant to be seen, so it opens hidden: no flash on screen, and no wait for
// a hide at start-up. The main window shows at once but is drawn when start-up has built it: start-up
// creates, moves and hides its controls without drawing each change.
void open_windows() {
  const int main_x = rt_window_x(window_main);  // no main window yet: (0, 0)
  const int main_y = rt_window_y(window_main);
  rt_window_open_owned(window_message, main_x + 50, main_y + 50, 20, 30, program.product_title + u" - Message Window",
                       WS_POPUP | rt_window_hidden, rt_window_handle(window_main));
  window_attach(window_message, window_main);

  rt_window_open(window_night_tint, main_x, main_y, geometry.main_width,
                 geometry.main_height_full - geometry.editor_panel_height, u"", rt_window_hidden);
  rt_window_set_color(window_night_tint, night_tint_colour);
  window_attach(window_night_tint, window_main);
  taskbar_button_set(rt_window_handle(window_night_tint));

  const bool standard = settings.win_std_value == 1;
  const int x = standard ? geometry.std_x : static_cast<int>(settings.win_x);
  const int y = standard ? geometry.std_y : static_cast<int>(settings.win_y);
  rt_window_open(window_main, x, y, geometry.main_width, geometry.main_height_full - geometry.editor_panel_height,
                 settings.cfg_title, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | rt_window_draw_at_wait);
  const HWND main = rt_window_handle(window_main);
  SetWindowLongPtrW(main, GWL_EXSTYLE, GetWindowLongPtrW(main, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(main, 0, 255, LWA_ALPHA);

  rt_thread_create(link_cursor_thread, 0);
  rt_window_set_erase_around_children(window_main, 1);
}

// Steps 14 to 24: the controls between the search bar and the entry lists.
void create_controls() {
  rt_listbox_control_create(control_entry_id_list, 700, 10, 60, 320);
  rt_control_hide(control_entry_id_list, 1);
  rt_button_control_create_ex(control_start_button, 9, 395, 272, 26, u"START", BS_MULTILINE);
  rt_edit_control_create_ex(control_description_edit, 290, 600, 480, 90, u"", style_description_edit);
  set_font(control_description_edit, font_standard);
  rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"", style_description_view);
  rt_image_control_create(control_entry_picture_view, 316, 90, 212, 180, rt_image_handle(image_entry_picture));
  rt_control_disable(control_entry_picture_view, 1);
  rt_control_hide(control_entry_picture_view, 1);
  create_edits({{control_title_bar_edit, 5, 495, 366, 24},
                {control_link_name_edit, 5, 495, 170, 24},
                {control_link_address_edit, 200, 495, 170, 24},
                {control_link_tooltip_edit, 6, 495, 500, 24},
                {control_background_edit, 6, 495, 220, 24},
                {control_entry_title_edit, 5, 550, 270, 24},
                {control_keywords_edit, 5, 600, 270, 24}});
  rt_hyperlink_control_create_ex(control_target_tooltip_link, 470, 578, 250, 20,
                                 u"Tooltip zu Prog/Dok-Datei (exe/lnk/url/pdf) anzeigen", hover_red,
                                 rt_hyperlink_underline);
  arrow_cursor_install(control_target_tooltip_link);
  rt_control_set_color(control_target_tooltip_link, rt_color_text, tooltip_link_colour);
  create_edits({{control_picture_file_edit, 285, 550, 145, 24},
                {control_target_file_edit, 470, 550, 150, 24},
                {control_parameter_edit, 660, 550, 105, 24}});
  rt_button_control_create(control_settings_save_button, 515, 495, 120, 24, u"Speichern");
  rt_button_control_create(control_settings_cancel_button, 645, 495, 120, 24, u"Abbrechen");
  rt_button_control_create(control_entry_save_button, 20, 635, 110, 50, u"Speichern");
  rt_button_control_create(control_entry_cancel_button, 155, 635, 110, 50, u"Abbrechen");
  if (rt_font_load(font_folder_glyph, u"Wingdings", 14) == 0) font_failed(u"Can't open Font 'Wingdings'.");
  for (const box& b : {box{control_target_browse_button, 620, 550, 30, 24},
                       box{control_picture_browse_button, 430, 550, 30, 24},
                       box{control_background_browse_button, 225, 495, 30, 24}}) {
    rt_button_control_create(b.control, b.x, b.y, b.w, b.h, u"1");
    set_font(b.control, font_folder_glyph);
  }
}

// Steps 26 to 31: status controls, labels, the web link and the balloon tooltip window.
void create_status_and_link() {
  rt_text_control_create(control_status_band, 0, 430, geometry.status_width, 10, u"");
  rt_text_control_create(control_status_line, 0, 440, geometry.status_width_short, 21, status_hint_start);
  create_labels();
  rt_control_set_color(control_status_line, rt_color_back, status_back_colour);
  rt_control_set_color(control_status_band, rt_color_back, status_back_colour);
  rt_image_control_create(control_web_link_hotspot, 580, 0, 160, 20, rt_image_handle(image_link_backdrop));
  rt_hyperlink_control_create_ex(control_web_link, 580, 0, 160, 20, settings.cfg_link_name, hover_red,
                                 rt_hyperlink_underline);
  const HWND link = rt_control_handle(control_web_link);
  SetWindowLongPtrW(link, GWL_EXSTYLE, GetWindowLongPtrW(link, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  rt_control_set_color(control_web_link, rt_color_text, web_link_colour);
  balloon_tooltip_window_create();
}

}  // namespace

void main_window_create() {
  menu_icons_load();
  open_windows();
  build_main_menu();
  edit_shortcuts_on = 1;
  set_edit_shortcuts();
  add_fixed_shortcuts();

  load_arial(font_arial_underlined, 10, rt_font_underline);
  load_arial(font_wordpad, 11, 0);
  load_arial(font_standard, 10, 0);
  rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
  SendMessageW(rt_control_handle(control_entry_list), LB_SETHORIZONTALEXTENT, list_hextent, 0);
  set_font(control_entry_list, font_standard);
  build_search_bar();
  hide_search_bar();

  build_entry_popup_menu();
  rt_window_set_global_callback(popup_button_callback);
  popup_menu_icons_set();

  create_controls();
  // Both editor rows start closed: out of view, and neither Tab nor a key reaches them.
  entry_row_set_open(0);
  settings_row_set_open(0);

  load_entry_lists();
  entry_save.row_to_select = 0;
  rt_control_set_state(control_entry_list, 0);

  create_status_and_link();
  show_entry();
  rt_window_add_timer(window_main, tick_timer, 1000);
}
