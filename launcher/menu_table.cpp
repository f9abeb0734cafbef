#include "menu_table.h"

#include "object_numbers.h"
#include "special_chars.h"

namespace {

constexpr char16_t tab = u'\t';

std::u16string with_shortcut(const char16_t* name, const char16_t* key) { return name + std::u16string(1, tab) + key; }

std::vector<menu_entry> entries(const std::vector<int>& commands, const std::u16string& product_title) {
  std::vector<menu_entry> out;
  out.reserve(commands.size());
  for (int c : commands) out.push_back({c, c == menu_separator ? u"" : menu_item_text(c, product_title)});
  return out;
}

}  // namespace

std::u16string menu_item_text(int command, const std::u16string& product_title) {
  switch (command) {
    case cmd_quit: return with_shortcut(u"Been&den", u"Ctrl+Q");
    case cmd_edit_entry: return with_shortcut(u"&Bearbeiten markierten Eintrag", u"Ctrl+E");
    case cmd_copy_entry: return with_shortcut(u"&Kopieren markierten Eintrag", u"Ctrl+C");
    case cmd_paste_entry:
      return with_shortcut(u"&Einfügen kopierten/ausgeschnittenen Eintrag in markierten Eintrag", u"Ctrl+V");
    case cmd_cut_entry: return with_shortcut(u"&Ausschneiden markierten Eintrag", u"Ctrl+X");
    case cmd_new_entry: return with_shortcut(u"&Neuen Eintrag erstellen", u"Ctrl+N");
    case cmd_delete_entry: return with_shortcut(u"&Löschen markierten Eintrag", u"Ctrl+D");
    case cmd_edit_title_bar: return u"&Titelleiste ändern";
    case cmd_edit_link: return u"&Link-Name / Link-Adresse ändern";
    case cmd_edit_link_tooltip: return u"Link-T&oolTip ändern";
    case cmd_edit_background:
      return u"&Hintergrundbild ändern für z. B. eigenes Logo (JPG-Datei mit 500 x 400 wäre optimal).";
    case cmd_toggle_mouseover: return u"&Mouseover-Mode einschalten (Fenster bleibt bei Mouseover im Fokus)";
    case cmd_toggle_night: return u"&Night-Mode einschalten";
    case cmd_clear_search_terms: return u"&Suchbegriffe löschen";
    case cmd_save_window_pos: return u"&Fensterposition sichern";
    case cmd_reset_window_pos: return u"Fensterposition &zurücksetzen";
    case cmd_description_wordpad: return u"Beschreibung &Eintrag öffnen in Microsoft Wordpad";
    case cmd_tool_calculator: return u"Microsoft &Calculator";
    case cmd_tool_notepad: return u"Microsoft &Notepad";
    case cmd_tool_word: return u"Microsoft &Word";
    case cmd_tool_wordpad: return u"Microsoft Word&pad";
    case cmd_tool_osk: return u"Microsoft &Bildschirmtastatur";
    case cmd_shutdown: return u"&Computer herunterfahren";
    case cmd_restart: return u"C&omputer neu starten";
    case cmd_toggle_search: return with_shortcut(u"&Suche Eintrag", u"Ctrl+F");
    case cmd_about: return u"&About " + product_title;
    case cmd_help_programs: return u"Programme und &Grafikdateien";
    case cmd_help_projects: return u"&Projekte";
    case cmd_help_graphics: return u"&Tipps für Grafikdateien";
    default: break;
  }
  // The special characters' items and their status texts come from one table.
  return special_char_item_text(command);
}

std::vector<menu_title> main_menu_layout(const std::u16string& product_title) {
  const int s = menu_separator;
  std::vector<menu_title> bar(5);
  bar[0].text = u"&Datei";
  bar[0].items = entries({2, 3, 4, 5, s, 6, 7, s, 54, s, 1, s, 52, 53}, product_title);
  bar[1].text = u"&Einstellungen";
  bar[1].items = entries({24, 25, s, 21, 22, s, 23, s, 8, 9, 10, 11}, product_title);
  bar[2].text = u"&Tools";
  bar[2].items = entries({43, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}, product_title);
  bar[3].text = u"E&xtras";
  bar[3].items = entries({46, s, 47, 48, 49, 50, s, 51}, product_title);
  bar[4].text = u"&?";
  bar[4].items = entries({55}, product_title);
  bar[4].submenu_text = u"&Hilfe zu ...";
  bar[4].submenu_items = entries({56, 57, 58}, product_title);
  return bar;
}

std::vector<menu_entry> popup_menu_layout() {
  const int s = menu_separator;
  return entries({2, 3, 4, 5, s, 6, 7, s, 54}, u"");
}

int menu_item_icon(int command) {
  switch (command) {
    case cmd_quit: return image_icon_quit;
    case cmd_edit_entry: return image_icon_edit;
    case cmd_copy_entry: return image_icon_copy;
    case cmd_paste_entry: return image_icon_paste;
    case cmd_cut_entry: return image_icon_cut;
    case cmd_new_entry: return image_icon_new_entry;
    case cmd_delete_entry:
    case cmd_clear_search_terms: return image_icon_delete;
    case cmd_toggle_mouseover: return image_icon_mouseover;
    case cmd_toggle_night: return image_icon_night_mode;
    case cmd_shutdown: return image_icon_shutdown;
    case cmd_restart: return image_icon_restart;
    case cmd_toggle_search: return image_icon_search;
    default: return 0;
  }
}

const std::vector<int>& main_menu_icon_order() {
  static const std::vector<int> order{1, 21, 22, 23, 52, 53, 54, 7, 6, 5, 4, 3, 2};
  return order;
}

const std::vector<int>& popup_menu_icon_order() {
  static const std::vector<int> order{7, 6, 5, 4, 3, 2, 54};
  return order;
}

const std::vector<shortcut_entry>& fixed_shortcut_table() {
  static const std::vector<shortcut_entry> table{
      {0x20046, cmd_toggle_search}, {0x20051, cmd_quit}, {shortcut_return_code, cmd_return_key}};
  return table;
}
