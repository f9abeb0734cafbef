#include "search_bar.h"

#include <vector>

#include "control_colours.h"
#include "controls.h"
#include "dialogs.h"
#include "fonts.h"
#include "launcher_state.h"
#include "menus.h"
#include "object_numbers.h"
#include "search_history.h"
#include "window.h"

namespace {

// Sorted drop-down with an editable field that scrolls while typing: CBS_DROPDOWN, CBS_AUTOHSCROLL,
// CBS_SORT.
constexpr std::uint32_t search_box_style = 0x142;
constexpr std::int64_t search_box_back = RGB(255, 248, 220);
constexpr std::int64_t search_box_text = RGB(0, 0, 0);
constexpr int background_transparent = 1;

void entry_list_place(int y, int height) { rt_control_resize(control_entry_list, rt_keep, y, rt_keep, height); }

void glyph_button(int control, int x, int width, const std::u16string& glyph, int font, const std::u16string& tooltip) {
  rt_button_control_create(control, x, 8, width, 26, glyph);
  rt_control_set_font(control, rt_font_handle(font));
  rt_control_set_tooltip(control, tooltip);
}

}  // namespace

void build_search_bar() {
  entry_list_place(40, 345);
  rt_combobox_control_create(control_search_box, 41, 9, 139, 24, search_box_style);
  control_colours_set(control_search_box, search_box_back, search_box_text, background_transparent);
  rt_control_set_font(control_search_box, rt_font_handle(font_standard));
  glyph_button(control_search_start_button, 181, 50, u"K", font_icon_works, u"Suche starten");
  glyph_button(control_search_clear_button, 10, 30, u"_", font_software_kit, u"Suchbegriff löschen");
  glyph_button(control_search_next_button, 231, 50, u"0", font_icon_works, u"Weiter suchen");
  // The controls created after the bar take the system's interface font again.
  rt_control_set_font(-1, -1);
  load_search_history();
}

void show_search_bar() {
  entry_list_place(40, 345);
  rt_control_hide(control_search_box, 0);
  rt_control_hide(control_search_start_button, 0);
  if (flags.search_from_start == 0) rt_control_hide(control_search_next_button, 0);
  rt_control_hide(control_search_clear_button, 0);
  rt_control_focus(control_entry_list);
}

void hide_search_bar() {
  entry_list_place(10, 375);
  rt_control_hide(control_search_box, 1);
  rt_control_hide(control_search_start_button, 1);
  rt_control_hide(control_search_next_button, 1);
  rt_control_hide(control_search_clear_button, 1);
  rt_control_focus(control_entry_list);
}

void search_item_text_set(int bar_shown) {
  const std::u16string text = bar_shown == 1 ? search_item_text_shown : search_item_text_hidden;
  rt_menu_item_set_text(main_menu, cmd_toggle_search, text);
  rt_menu_item_set_text(entry_popup_menu, cmd_toggle_search, text);
}

void save_search_history() {
  std::vector<std::u16string> items;
  const int count = rt_control_count_items(control_search_box);
  for (int row = 0; row < count; ++row) items.push_back(rt_control_get_item_text(control_search_box, row));
  search_history_write(program.project_file, items);
}

void load_search_history() {
  for (const std::u16string& term : search_history_read(program.project_file))
    rt_control_add_item(control_search_box, -1, term);
}

void clear_search_history() {
  rt_control_clear_items(control_search_box);
  rt_control_set_text(control_search_box, u"");
  search_history_clear_file(program.project_file);
}

void clear_search_terms_command() {
  // Yes and No with the exclamation icon: the stored terms cannot be had back.
  constexpr unsigned question_flags = MB_YESNO | MB_ICONEXCLAMATION;
  if (rt_message_box(program.product_title, u"Die gespeicherten Suchbegriffe wirklich löschen?", question_flags) ==
      IDYES)
    clear_search_history();
}

int combo_select_range(int control, int end, int start) {
  if (HWND combo = rt_control_handle(control))
    SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
  return 0;
}
