#pragma once
// The search bar above the entry list: the search field (control 2) with the history as its list,
// and the start, clear and continue buttons (controls 3, 4 and 6). Built once at start-up, then
// hidden; menu command 54 shows and hides it.

// The text of item 54 in the main menu and the entry popup while the bar is hidden, and shown.
inline constexpr char16_t search_item_text_hidden[] = u"&Suche Eintrag\tCtrl+F";
inline constexpr char16_t search_item_text_shown[] = u"&Suche ausblenden\tCtrl+F";

// Moves the entry list down for the bar, creates the four controls and loads the history. The
// entry list and fonts 5, 200 and 201 exist already.
void build_search_bar();
// The entry list at y 40, height 345; the field and buttons shown (the continue button only while
// there is a hit to continue from); the focus to the entry list.
void show_search_bar();
// The entry list back at y 10, height 375; the four controls hidden; the focus to the entry list.
void hide_search_bar();
// Item 54 of the main menu and the entry popup: the text for a shown (1) or hidden (0) bar.
void search_item_text_set(int bar_shown);

// The field's list to the project file's slots, from the top row (quit).
void save_search_history();
// The project file's slots into the field's list, each in its sorted place.
void load_search_history();
// Empties the field and its list, and the values of the slots in the project file.
void clear_search_history();
// Command 23 ("Suchbegriffe löschen"): asks first; only Yes clears the history.
void clear_search_terms_command();

// Selects the characters from start to end in the edit field of a combo box; positions beyond the
// text mean its end. Returns 0.
int combo_select_range(int control, int end, int start);
