// The menus "Tools" and "?" seen from outside: each special character read back from the clipboard
// with the item that offers it and the status line that reports it, a clipboard held by another
// program reported as not copied, and the About and help boxes read from the real message boxes,
// with and without the entry editor open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "launcher_dialogs.h"

namespace {

// ---- The clipboard, from the test's side ----

std::wstring clipboard_text() {
  if (!wait_for([] { return OpenClipboard(nullptr) != FALSE; }, 2000)) return L"<clipboard not opened>";
  std::wstring text;
  HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  const auto* data = memory != nullptr ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
  if (data != nullptr) {
    text.assign(data, wcsnlen(data, GlobalSize(memory) / sizeof(wchar_t)));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

bool set_clipboard_text(const std::wstring& text) {
  if (!wait_for([] { return OpenClipboard(nullptr) != FALSE; }, 2000)) return false;
  EmptyClipboard();
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool stored = false;
  if (void* target = memory != nullptr ? GlobalLock(memory) : nullptr) {
    memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  }
  if (!stored && memory != nullptr) GlobalFree(memory);
  CloseClipboard();
  return stored;
}

// The test process holds the clipboard open, as another program may, until it goes out of scope.
struct clipboard_held {
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  bool held = OpenClipboard(owner) != FALSE;
  clipboard_held() = default;
  clipboard_held(const clipboard_held&) = delete;
  clipboard_held& operator=(const clipboard_held&) = delete;
  ~clipboard_held() {
    if (held) CloseClipboard();
    DestroyWindow(owner);
  }
};

std::string units(const std::wstring& s) {
  std::string out = std::to_string(s.size()) + " units:";
  for (wchar_t c : s) out += " " + std::to_string(static_cast<unsigned>(c));
  return out;
}

// ---- The special characters ----

struct special_row {
  int command;
  std::wstring copied;
  std::wstring shown_in_item;
  std::wstring shown_in_status;
  bool plural;
};

std::vector<special_row> special_rows() {
  const std::wstring overline = std::wstring(12, L'\u00A0') + std::wstring(12, L'\u00AF');
  return {
      {26, L"\u00AF", L"\u00AF", L"\u00AF", false},
      {27, overline, overline, overline, true},
      {28, std::wstring(96, L'\u00B7'), std::wstring(50, L'\u00B7'), std::wstring(58, L'\u00B7'), true},
      {29, std::wstring(39, L'\u2500'), std::wstring(39, L'\u2500'), std::wstring(14, L'\u2500'), true},
      {30, std::wstring(45, L'\u2550'), std::wstring(45, L'\u2550'), std::wstring(22, L'\u2550'), true},
      {31, L"\u25BA", L"\u25BA", L"\u25BA", false},
      {32, L"\u25C4", L"\u25C4", L"\u25C4", false},
      {33, L"\u25BC", L"\u25BC", L"\u25BC", false},
      {34, L"\u27BD", L"\u27BD", L"\u27BD", false},
      {35, L"\u2192", L"\u2192", L"\u2192", false},
      {36, L"\u2195", L"\u2195", L"\u2195", false},
      {37, L"\u2191", L"\u2191", L"\u2191", false},
      {38, L"\u2193", L"\u2193", L"\u2193", false},
      {39, L"\u226B", L"\u226B", L"\u226B", false},
      {40, L"\u226A", L"\u226A", L"\u226A", false},
      {41, L"\u2610", L"\u2610", L"\u2610", false},
      {42, L"\u2611", L"\u2611", L"\u2611", false},
      {43, L"\t", L"[TAB]", L"[TAB]", false},
  };
}

std::wstring copied_status(const special_row& r) {
  return L" Sonderzeichen \"" + r.shown_in_status + L"\"" +
         (r.plural ? L" wurden in die Zwischenablage kopiert." : L" wurde in die Zwischenablage kopiert.");
}

std::wstring not_copied_status(const special_row& r) {
  return L" Sonderzeichen \"" + r.shown_in_status + L"\"" +
         (r.plural ? L" konnten nicht in die Zwischenablage kopiert werden!"
                   : L" konnte nicht in die Zwischenablage kopiert werden!");
}

std::wstring status_text(HWND main) { return read_control(main, status_line).text; }

// Chooses the command and waits until the status line says what it should; true when it did.
bool choose_and_wait_for_status(HWND main, int command, const std::wstring& status) {
  send_command(main, command);
  return wait_for([&] { return status_text(main) == status; });
}

TEST(launcher_special_chars, each_item_copies_its_characters_and_reports_them) {
  launcher_run run;
  ASSERT_TRUE(run.start());
  const auto menu = read_menu(run.process);
  ASSERT_TRUE(menu.has_value()) << "the menu bar could not be read";
  for (const special_row& r : special_rows()) {
    SCOPED_TRACE(r.command);
    const std::wstring item = L"Sonderzeichen \"" + r.shown_in_item + L"\" in Zwischenablage kopieren";
    int found = 0;
    for (const menu_entry& e : *menu) {
      if (e.id != r.command || e.separator) continue;
      ++found;
      EXPECT_EQ(e.text, item);
      EXPECT_FALSE(e.disabled);
    }
    EXPECT_EQ(found, 1) << "one item in the menu bar";
    // Whatever the clipboard held is replaced.
    ASSERT_TRUE(set_clipboard_text(L"vorher\r\n"));
    EXPECT_TRUE(choose_and_wait_for_status(run.process.main, r.command, copied_status(r)))
        << units(status_text(run.process.main));
    const std::wstring copied = clipboard_text();
    EXPECT_EQ(copied.size(), r.copied.size());
    EXPECT_EQ(copied, r.copied) << units(copied);
  }
  EXPECT_EQ(run.quit(), 0u);
}

// Another program holds the clipboard: nothing is copied, and the status line says so.
TEST(launcher_special_chars, a_held_clipboard_is_reported_as_not_copied) {
  launcher_run run;
  ASSERT_TRUE(run.start());
  const std::vector<special_row> rows = special_rows();
  for (const special_row& r : {rows[0], rows[2], rows[17]}) {
    SCOPED_TRACE(r.command);
    ASSERT_TRUE(set_clipboard_text(L"vorher"));
    {
      clipboard_held holder;
      ASSERT_TRUE(holder.held);
      EXPECT_TRUE(choose_and_wait_for_status(run.process.main, r.command, not_copied_status(r)))
          << units(status_text(run.process.main));
    }
    EXPECT_EQ(clipboard_text(), L"vorher") << "what the clipboard held stays";
    // Once the clipboard is free again the same item copies.
    EXPECT_TRUE(choose_and_wait_for_status(run.process.main, r.command, copied_status(r)));
    EXPECT_EQ(clipboard_text(), r.copied);
  }
  EXPECT_EQ(run.quit(), 0u);
}

// The entry editor opens by growing the window's inner height from 482 to 720 (the menu bar takes
// its part of both); the height it gives while open.
LONG open_entry_editor(launcher_run& run) {
  const LONG grown = client_size(run.process.main).cy + (720 - 482);
  send_command(run.process.main, 2);
  return wait_for([&] { return client_size(run.process.main).cy == grown; }) ? grown : 0;
}

TEST(launcher_special_chars, copying_leaves_an_open_editor_as_it_is) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
  ASSERT_TRUE(run.start());
  const LONG editor_open = open_entry_editor(run);
  ASSERT_NE(editor_open, 0) << "the entry editor did not open";
  const control_state title_before = read_control(run.process.main, 61);
  const special_row r = special_rows()[4];
  EXPECT_TRUE(choose_and_wait_for_status(run.process.main, r.command, copied_status(r)));
  EXPECT_EQ(clipboard_text(), r.copied);
  EXPECT_EQ(client_size(run.process.main).cy, editor_open) << "the editor stays open";
  const control_state title_after = read_control(run.process.main, 61);
  EXPECT_EQ(title_after.text, title_before.text);
  EXPECT_EQ(title_after.enabled, title_before.enabled);
  EXPECT_EQ(run.quit(), 0u);
}

// ---- About and help ----

struct box_row {
  int command;
  std::wstring caption;
  std::wstring text;
};

// Each line followed by a CR; the rule (the second line) by two.
std::wstring help_lines(std::initializer_list<const wchar_t*> lines) {
  std::wstring text;
  int number = 0;
  for (const wchar_t* line : lines) {
    text += line;
    text += ++number == 2 ? L"\r\r" : L"\r";
  }
  return text;
}

std::vector<box_row> box_rows() {
  const std::wstring help_caption = L"QOR - Tolvane - Hilfe zu ...";
  return {
      {55, L"About QOR - Tolvane",
       L"QOR - Tolvane (Editor)\r"
       L" Version 2.7.5.2\r"
       L"Portabler Programmstarter f\u00FCr Windows\r"
       L"L\u00E4uft von USB-Stick, CD oder Festplatte ohne Installation.\r"
       L"\r"
       L"Freeware - Weitergabe ausdr\u00FCcklich erw\u00FCnscht.\r"},
      {56, help_caption,
       help_lines({L" Programme und Grafikdateien", L"___________________________________",
                   L"Damit das Projekt portable bleibt, m\u00FCssen alle Setups, Tools",
                   L"Links etc. sowie alle Grafikdateien in die Ordner",
                   L"QOR\\Public\\Data\\progs&docs und pics kopiert werden.",
                   L"Beispiel-Dateien wie Grafiken, Links und Urls sind bereits",
                   L"vorhanden und k\u00F6nnen bequem \u00FCber integrierte OpenFile-",
                   L"Requester eingebunden werden. QOR startet bereits mit einem",
                   L"Beispiel-Men\u00FC und soll die M\u00F6glichkeiten zeigen, welche",
                   L"Sie mit diesem Werkzeug haben."})},
      {57, help_caption,
       help_lines(
           {L" Projekte", L"____________", L"Wie lege ich ein neues Projekt an? Ganz einfach:",
            L"Kopieren Sie den Ordner Projekte 1 unter QOR an", L"einen gew\u00FCnschten Ort. Der Name Projekte 1 kann",
            L"nach dem Kopieren beliebig umbenannt werden. In diesem",
            L"Ordner wird dann einfach QOR aufgerufen (man kann",
            L"sich eine Verkn\u00FCpfung zur zweiten QOR.exe erstellen).",
            L"So haben Sie nur noch die Arbeit, Softwareeintr\u00E4ge etc.",
            L"abzu\u00E4ndern und dann wie beim ersten Projekt alle Daten",
            L"im Ordner Public auf eine CD zu brennen oder auf einen", L"anderen Datentr\u00E4ger zu kopieren."})},
      {58, help_caption,
       help_lines({L" Tipps zu Grafikdateien", L"__________________________",
                   L"F\u00FCr eine gute Performance sollten die Grafikdateien,",
                   L"wenn m\u00F6glich, bestimmte Gr\u00F6\u00DFen nicht \u00FCberschreiten.",
                   L"Hintergundbilder sollten, ob x- oder y-Bereich, nicht",
                   L"mehr als 800 Pixel haben. Symbole sollten, ob x- oder",
                   L"y-Bereich nicht mehr als 512 Pixel haben.",
                   L"Das sind nur Richtwerte. Es lohnt in der Regel der Auf-",
                   L"wand nicht, wegen 150 Pixel mehr, die Grafikdatei zu be-",
                   L"arbeiten. An den Beispieldateien sehen Sie, wie gut",
                   L"PNG-Dateien durch Transparenz dargestellt werden.",
                   L"PNG/GIF unterst\u00FCtzen Transparenz im Gegensatz zu",
                   L"JPG-Dateien. GIF-Dateien sind zwar viel kleiner als",
                   L"PNG-Dateien, jedoch liegt die Farbtiefe nur bei 256 Farben."})},
  };
}

std::wstring class_of(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// Whether the icon control shows the system icon: every pixel that the icon covers fully (the same
// drawn on black and on white) is on the screen as the test process draws it. An icon handle means
// nothing in another process, so the pixels are compared.
bool shows_system_icon(HWND icon_control, LPCWSTR system_icon) {
  const HICON icon = LoadIconW(nullptr, system_icon);
  const int w = GetSystemMetrics(SM_CXICON), h = GetSystemMetrics(SM_CYICON);
  RECT at{};
  GetWindowRect(icon_control, &at);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, 3 * h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, at.left, at.top, SRCCOPY);
  const RECT black{0, h, w, 2 * h}, white{0, 2 * h, w, 3 * h};
  FillRect(memory, &black, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  FillRect(memory, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(memory, 0, h, icon, w, h, 0, nullptr, DI_NORMAL);
  DrawIconEx(memory, 0, 2 * h, icon, w, h, 0, nullptr, DI_NORMAL);
  int covered = 0, differing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF drawn = GetPixel(memory, x, h + y);
      if (drawn != GetPixel(memory, x, 2 * h + y)) continue;
      ++covered;
      if (GetPixel(memory, x, y) != drawn) ++differing;
    }
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return covered > w * h / 4 && differing == 0;
}

// What a message box shows besides its text: the ids of its visible buttons and its icon control.
struct box_look {
  std::vector<int> buttons;
  HWND icon = nullptr;
};

box_look look_of(HWND dialog) {
  box_look look;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const std::wstring cls = class_of(child);
    if (_wcsicmp(cls.c_str(), L"Button") == 0) look.buttons.push_back(GetDlgCtrlID(child));
    if (_wcsicmp(cls.c_str(), L"Static") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      look.icon = child;
  }
  return look;
}

// Chooses each box's command in turn, reads the box that opens and closes it with OK; the
// launcher goes on afterwards.
void expect_each_box(launcher_run& run) {
  const DWORD pid = run.process.info.dwProcessId;
  for (const box_row& r : box_rows()) {
    SCOPED_TRACE(r.command);
    send_command(run.process.main, r.command);
    HWND box = wait_for_dialog(pid, r.caption);
    ASSERT_NE(box, nullptr) << "no box titled as it should be";
    const std::wstring text = message_box_text(box);
    EXPECT_EQ(text, r.text) << units(text);
    const box_look look = look_of(box);
    EXPECT_EQ(look.buttons, std::vector<int>{IDOK}) << "one OK button";
    ASSERT_NE(look.icon, nullptr) << "no icon";
    EXPECT_TRUE(wait_for([&] { return shows_system_icon(look.icon, IDI_INFORMATION); }, 3000))
        << "not the information icon";
    EXPECT_FALSE(shows_system_icon(look.icon, IDI_WARNING)) << "the comparison tells icons apart";
    EXPECT_NE(GetWindowLongPtrW(run.process.main, GWL_STYLE) & WS_DISABLED, 0) << "the box is modal";
    press_dialog_button(box, IDOK);
    EXPECT_TRUE(wait_for([&] { return open_dialog(pid) == nullptr; }));
    EXPECT_TRUE(wait_for([&] { return (GetWindowLongPtrW(run.process.main, GWL_STYLE) & WS_DISABLED) == 0; }));
  }
}

TEST(launcher_help_boxes, about_and_each_help_text_show_whole) {
  launcher_run run;
  // The boxes name the product, not the window title a project sets.
  run.write_project(project_text({"[QOR_Config]", "0 = Anderer Titel"}));
  ASSERT_TRUE(run.start(L"Anderer Titel"));
  expect_each_box(run);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_help_boxes, they_show_while_the_entry_editor_is_open) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_PROJECT_FIXTURES), "two_entries"));
  ASSERT_TRUE(run.start());
  const LONG editor_open = open_entry_editor(run);
  ASSERT_NE(editor_open, 0) << "the entry editor did not open";
  expect_each_box(run);
  EXPECT_EQ(client_size(run.process.main).cy, editor_open) << "the editor stays open";
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
