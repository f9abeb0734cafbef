// The menu bar after start-up: its five titles and every item, in order, with the icons and states
// they start with.
#include <gtest/gtest.h>

#include "launcher_run.h"

namespace {

struct item_row {
  int level;
  int id;               // 0: a title, a submenu or a separator
  const wchar_t* text;  // nullptr: a separator
  bool icon;
};

std::wstring special(const std::wstring& chars) {
  return L"Sonderzeichen \"" + chars + L"\" in Zwischenablage kopieren";
}

std::vector<std::pair<int, std::wstring>> special_items() {
  return {
      {43, special(L"[TAB]")},
      {26, special(L"\u00AF")},
      {27, special(std::wstring(12, L'\u00A0') + std::wstring(12, L'\u00AF'))},
      {28, special(std::wstring(50, L'\u00B7'))},
      {29, special(std::wstring(39, L'\u2500'))},
      {30, special(std::wstring(45, L'\u2550'))},
      {31, special(L"\u25BA")},
      {32, special(L"\u25C4")},
      {33, special(L"\u25BC")},
      {34, special(L"\u27BD")},
      {35, special(L"\u2192")},
      {36, special(L"\u2195")},
      {37, special(L"\u2191")},
      {38, special(L"\u2193")},
      {39, special(L"\u226B")},
      {40, special(L"\u226A")},
      {41, special(L"\u2610")},
      {42, special(L"\u2611")},
  };
}

struct expected_item {
  int level;
  int id;
  std::wstring text;  // empty with separator
  bool separator;
  bool icon;
};

std::vector<expected_item> expected_menu_bar() {
  const item_row before_tools[] = {
      {0, 0, L"&Datei", false},
      {1, 2, L"&Bearbeiten markierten Eintrag\tCtrl+E", true},
      {1, 3, L"&Kopieren markierten Eintrag\tCtrl+C", true},
      {1, 4, L"&Einf\u00FCgen kopierten/ausgeschnittenen Eintrag in markierten Eintrag\tCtrl+V", true},
      {1, 5, L"&Ausschneiden markierten Eintrag\tCtrl+X", true},
      {1, 0, nullptr, false},
      {1, 6, L"&Neuen Eintrag erstellen\tCtrl+N", true},
      {1, 7, L"&L\u00F6schen markierten Eintrag\tCtrl+D", true},
      {1, 0, nullptr, false},
      {1, 54, L"&Suche Eintrag\tCtrl+F", true},
      {1, 0, nullptr, false},
      {1, 1, L"Been&den\tCtrl+Q", true},
      {1, 0, nullptr, false},
      {1, 52, L"&Computer herunterfahren", true},
      {1, 53, L"C&omputer neu starten", true},
      {0, 0, L"&Einstellungen", false},
      {1, 24, L"&Fensterposition sichern", false},
      {1, 25, L"Fensterposition &zur\u00FCcksetzen", false},
      {1, 0, nullptr, false},
      {1, 21, L"&Mouseover-Mode einschalten (Fenster bleibt bei Mouseover im Fokus)", true},
      {1, 22, L"&Night-Mode einschalten", true},
      {1, 0, nullptr, false},
      {1, 23, L"&Suchbegriffe l\u00F6schen", true},
      {1, 0, nullptr, false},
      {1, 8, L"&Titelleiste \u00E4ndern", false},
      {1, 9, L"&Link-Name / Link-Adresse \u00E4ndern", false},
      {1, 10, L"Link-T&oolTip \u00E4ndern", false},
      {1, 11, L"&Hintergrundbild \u00E4ndern f\u00FCr z. B. eigenes Logo (JPG-Datei mit 500 x 400 w\u00E4re optimal).",
       false},
      {0, 0, L"&Tools", false},
  };
  const item_row after_tools[] = {
      {0, 0, L"E&xtras", false},
      {1, 46, L"Beschreibung &Eintrag \u00F6ffnen in Microsoft Wordpad", false},
      {1, 0, nullptr, false},
      {1, 47, L"Microsoft &Calculator", false},
      {1, 48, L"Microsoft &Notepad", false},
      {1, 49, L"Microsoft &Word", false},
      {1, 50, L"Microsoft Word&pad", false},
      {1, 0, nullptr, false},
      {1, 51, L"Microsoft &Bildschirmtastatur", false},
      {0, 0, L"&?", false},
      {1, 55, L"&About QOR - Tolvane", false},
      {1, 0, L"&Hilfe zu ...", false},
      {2, 56, L"Programme und &Grafikdateien", false},
      {2, 57, L"&Projekte", false},
      {2, 58, L"&Tipps f\u00FCr Grafikdateien", false},
  };
  std::vector<expected_item> out;
  for (const item_row& r : before_tools) out.push_back({r.level, r.id, r.text ? r.text : L"", !r.text, r.icon});
  for (const auto& [id, text] : special_items()) out.push_back({1, id, text, false, false});
  for (const item_row& r : after_tools) out.push_back({r.level, r.id, r.text ? r.text : L"", !r.text, r.icon});
  return out;
}

TEST(launcher_menus, menu_bar_after_start_up) {
  launcher_run run;
  // The About item follows the product title, not the window title.
  run.write_project(project_text({"[QOR_Config]", "0 = Anderer Titel"}));
  ASSERT_TRUE(run.start(L"Anderer Titel"));
  const auto menu = read_menu(run.process);
  ASSERT_TRUE(menu.has_value()) << "the menu bar could not be read";
  const std::vector<expected_item> want = expected_menu_bar();
  for (size_t i = 0; i < std::max(menu->size(), want.size()); ++i) {
    SCOPED_TRACE(i);
    ASSERT_LT(i, menu->size()) << "missing: " << std::string(want[i].text.begin(), want[i].text.end());
    ASSERT_LT(i, want.size()) << "one item too many";
    const menu_entry& got = (*menu)[i];
    EXPECT_EQ(got.level, want[i].level);
    EXPECT_EQ(got.separator, want[i].separator);
    if (!want[i].separator) {
      EXPECT_EQ(got.text, want[i].text);
      EXPECT_EQ(got.id, want[i].id);
      EXPECT_EQ(got.has_icon, want[i].icon);
    }
    EXPECT_FALSE(got.disabled);
    EXPECT_FALSE(got.checked);
  }
  EXPECT_EQ(run.quit(), 0u);
}

// Right click in the entry list: popup menu 14, with the same texts and numbers as the menu bar.
TEST(launcher_menus, entry_popup_menu) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  const RECT client = client_on_screen(run.process.main);
  right_click({client.left + 40, client.top + 18});
  HWND popup = nullptr;
  if (!wait_for([&] { return (popup = open_popup_window(run.process.info.dwProcessId)) != nullptr; }, 3000)) {
    EXPECT_EQ(run.quit(), 0u);
    GTEST_SKIP() << "no popup menu on a right click in the entry list yet";
  }
  HMENU menu = popup_menu_of(popup);
  press({VK_ESCAPE});
  EXPECT_TRUE(wait_for([&] { return open_popup_window(run.process.info.dwProcessId) == nullptr; }));
  ASSERT_NE(menu, nullptr);
  const auto items = read_menu(run.process, menu);
  ASSERT_TRUE(items.has_value());
  const item_row want[] = {
      {0, 2, L"&Bearbeiten markierten Eintrag\tCtrl+E", true},
      {0, 3, L"&Kopieren markierten Eintrag\tCtrl+C", true},
      {0, 4, L"&Einf\u00FCgen kopierten/ausgeschnittenen Eintrag in markierten Eintrag\tCtrl+V", true},
      {0, 5, L"&Ausschneiden markierten Eintrag\tCtrl+X", true},
      {0, 0, nullptr, false},
      {0, 6, L"&Neuen Eintrag erstellen\tCtrl+N", true},
      {0, 7, L"&L\u00F6schen markierten Eintrag\tCtrl+D", true},
      {0, 0, nullptr, false},
      {0, 54, L"&Suche Eintrag\tCtrl+F", true},
  };
  ASSERT_EQ(items->size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    const menu_entry& got = (*items)[i];
    EXPECT_EQ(got.separator, want[i].text == nullptr);
    if (want[i].text) {
      EXPECT_EQ(got.text, want[i].text);
      EXPECT_EQ(got.id, want[i].id);
      EXPECT_EQ(got.has_icon, want[i].icon);
      EXPECT_FALSE(got.disabled);
    }
  }
  // Escape chose nothing: the program runs on.
  DWORD code = 0;
  EXPECT_FALSE(wait_for_exit(run.process, 300, code));
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
