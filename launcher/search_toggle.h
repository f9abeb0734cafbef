#pragma once
// Command 54 (Ctrl+F, the menu items "Suche Eintrag" / "Suche ausblenden"): shows or hides the
// search bar.
void search_toggle_command();
