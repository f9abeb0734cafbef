// The entry list and the entry view seen from outside: which rows a project gives, what the
// description and picture views show for an entry, and how selecting rows with the keys and the
// mouse shows each entry reached.
#include <gtest/gtest.h>

#include <optional>

#include "entry_fixture.h"

namespace {

// Views hidden as the program leaves them when there is nothing to show.
void expect_no_entry_shown(HWND main) {
  EXPECT_FALSE(read_control(main, picture_view).visible);
  const control_state description = read_control(main, description_view);
  EXPECT_TRUE(!description.visible || description.rect.left == 2290) << "shown at x " << description.rect.left;
}

TEST(launcher_entries, rows_from_the_project) {
  struct row {
    const char* name;
    std::optional<std::string> project;  // nothing: no project file at all
    std::vector<std::wstring> titles;
    std::vector<std::wstring> ids;
  };
  const row rows[] = {
      {"no project file", std::nullopt, {}, {}},
      {"an empty [ID]", project_text({"[ID]", "", "[Progs_Docs_LogName]", "1 = Eins"}), {}, {}},
      {"no [ID] group", project_text({"[Progs_Docs_LogName]", "1 = Eins"}), {}, {}},
      {"key and value differ: the value, without its blanks, is the id",
       project_text({"[ID]", "1 =  3 \t", "2 = 1", "[Progs_Docs_LogName]", "1 = Eins", "3 = Drei"}),
       {L"Drei", L"Eins"},
       {L"3", L"1"}},
      {"an id in two lines gives two rows",
       project_text({"[ID]", "2 = 2", "2 = 2", "[Progs_Docs_LogName]", "2 = Zwei"}),
       {L"Zwei", L"Zwei"},
       {L"2", L"2"}},
      {"an id without a title gives an empty row",
       project_text({"[ID]", "1 = 1", "2 = 2", "[Progs_Docs_LogName]", "1 = Eins"}),
       {L"Eins", L""},
       {L"1", L"2"}},
      {"a line without \"=\" has an empty value: an empty id, an empty row",
       project_text({"[ID]", "7", "1 = 1", "[Progs_Docs_LogName]", "7 = Sieben", "1 = Eins"}),
       {L"", L"Eins"},
       {L"", L"1"}},
      {"a file without the byte-order mark reads as ISO 8859-1",
       std::string("[ID]\r\n1 = 1\r\n[Progs_Docs_LogName]\r\n1 = \xC4pfel und \xDF\r\n"),
       {L"\u00C4pfel und \u00DF"},
       {L"1"}},
      {"lines ended by LF alone",
       std::string("\xEF\xBB\xBF[ID]\n1 = 1\n2 = 2\n[Progs_Docs_LogName]\n1 = Eins\n2 = Zwei"),
       {L"Eins", L"Zwei"},
       {L"1", L"2"}},
      {"the group names in small letters",
       project_text({"[id]", "1 = 1", "[progs_docs_logname]", "1 = Eins"}),
       {L"Eins"},
       {L"1"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    if (r.project) run.write_project(*r.project);
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    EXPECT_EQ(list_rows(main, entry_list), r.titles);
    EXPECT_EQ(list_rows(main, entry_id_list), r.ids);
    if (r.titles.empty()) {
      EXPECT_EQ(list_selection(main, entry_list), -1);
      expect_no_entry_shown(main);
      EXPECT_EQ(read_control(main, status_line).text, status_hint_start);
    } else {
      EXPECT_EQ(list_selection(main, entry_list), 0);
    }
    EXPECT_EQ(run.quit(), 0u);
    EXPECT_EQ(read_bytes(project_file(run.folder)), r.project) << "loading writes nothing, creates nothing";
  }
}

struct picture_file {
  std::wstring name;  // below "pics\"
  std::string bytes;
};

// The first entry's views after start-up, one project per row.
TEST(launcher_entries, views_of_the_shown_entry) {
  struct row {
    const char* name;
    std::string description;
    std::string picture;  // as stored
    std::vector<picture_file> files;
    const wchar_t* shown_description;  // nullptr: the view is hidden
    bool picture_shown;
    SIZE picture_size;  // {0, 0}: not looked at
  };
  const COLORREF grey = RGB(128, 128, 128);
  const row rows[] = {
      {"\"##\" is a line break", "Erste Zeile##Zweite Zeile", "", {}, L"Erste Zeile\r\nZweite Zeile", false, {}},
      {"\"###\": a line break, then \"#\"", "Eins###Zwei", "", {}, L"Eins\r\n#Zwei", false, {}},
      {"\"####\": two line breaks", "A####B", "", {}, L"A\r\n\r\nB", false, {}},
      {"a single \"#\" stays", "Nr. #5", "", {}, L"Nr. #5", false, {}},
      {"umlauts", "Gr\303\274\303\237e##Stra\303\237e", "", {}, L"Gr\u00FC\u00DFe\r\nStra\u00DFe", false, {}},
      {"no description hides the view; 800 x 600 fits to 212 x 159",
       "",
       "bild.bmp",
       {{L"bild.bmp", solid_bmp(800, 600, 24, grey)}},
       nullptr,
       true,
       {212, 159}},
      {"424 x 180: the width decides",
       "Breit",
       "breit.bmp",
       {{L"breit.bmp", solid_bmp(424, 180, 24, grey)}},
       L"Breit",
       true,
       {212, 90}},
      {"424 x 181: 90.5 rounds to the even 90",
       "Halb",
       "halb.bmp",
       {{L"halb.bmp", solid_bmp(424, 181, 24, grey)}},
       L"Halb",
       true,
       {212, 90}},
      {"424 x 183: 91.5 rounds to the even 92",
       "Halb",
       "halb.bmp",
       {{L"halb.bmp", solid_bmp(424, 183, 24, grey)}},
       L"Halb",
       true,
       {212, 92}},
      {"424 x 360: the box's aspect class, so exactly the box",
       "Gleich",
       "gleich.bmp",
       {{L"gleich.bmp", solid_bmp(424, 360, 24, grey)}},
       L"Gleich",
       true,
       {212, 180}},
      {"1920 x 1080 with 32 bits",
       "Breitbild",
       "hd.bmp",
       {{L"hd.bmp", solid_bmp(1920, 1080, 32, grey)}},
       L"Breitbild",
       true,
       {212, 119}},
      {"an upright 300 x 400 turns the box upright",
       "Hoch",
       "hoch.bmp",
       {{L"hoch.bmp", solid_bmp(300, 400, 24, grey)}},
       L"Hoch",
       true,
       {159, 212}},
      {"180 x 212 stays",
       "Hoch genau",
       "hoch2.bmp",
       {{L"hoch2.bmp", solid_bmp(180, 212, 24, grey)}},
       L"Hoch genau",
       true,
       {180, 212}},
      {"a small square with a palette is enlarged",
       "Quadrat",
       "klein.bmp",
       {{L"klein.bmp", solid_bmp(100, 100, 8, grey)}},
       L"Quadrat",
       true,
       {180, 180}},
      {"a PNG picture", "PNG", "bild.png", {{L"bild.png", solid_png(400, 300, grey)}}, L"PNG", true, {212, 159}},
      {"an empty picture file: shown empty at the box's size",
       "Leer",
       "leer.bmp",
       {{L"leer.bmp", ""}},
       L"Leer",
       true,
       {212, 180}},
      {"a picture in a sub-folder of pics",
       "Unterordner",
       "fotos\\unten.bmp",
       {{L"fotos\\unten.bmp", solid_bmp(800, 600, 24, grey)}},
       L"Unterordner",
       true,
       {212, 159}},
      {"no picture stored: the path names pics itself",
       "Ohne Bild",
       "",
       {{L"anderes.bmp", solid_bmp(8, 8, 24, grey)}},
       L"Ohne Bild",
       false,
       {}},
      {"the picture file is missing", "Fehlt", "fehlt.bmp", {}, L"Fehlt", false, {}},
      {"the picture names a folder",
       "Ordner",
       "fotos",
       {{L"fotos\\drin.bmp", solid_bmp(8, 8, 24, grey)}},
       L"Ordner",
       false,
       {}},
      {"an undecodable picture file: shown empty at the box's size",
       "Kaputt",
       "kaputt.bmp",
       {{L"kaputt.bmp", "BM kein Bild"}},
       L"Kaputt",
       true,
       {212, 180}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(entry_project({{"1", "Eintrag", r.description, r.picture, "", ""}}));
    for (const picture_file& f : r.files) run.write_picture(f.name, f.bytes);
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    const auto as_wanted = [&] {
      const control_state d = read_control(main, description_view);
      const control_state p = read_control(main, picture_view);
      const bool description_ok = r.shown_description ? d.visible && d.text == r.shown_description : !d.visible;
      const bool picture_ok =
          p.visible == r.picture_shown &&
          (r.picture_size.cx == 0 || (control_width(p) == r.picture_size.cx && control_height(p) == r.picture_size.cy));
      return description_ok && picture_ok;
    };
    wait_for(as_wanted, 3000);
    const control_state d = read_control(main, description_view);
    if (r.shown_description) {
      EXPECT_TRUE(d.visible);
      EXPECT_EQ(d.text, r.shown_description);
      EXPECT_EQ(d.rect.left, 290);
      EXPECT_EQ(d.rect.top, 339);
      EXPECT_EQ(control_width(d), 480);
      EXPECT_EQ(control_height(d), 90);
      const LONG_PTR style = GetWindowLongPtrW(GetDlgItem(main, description_view), GWL_STYLE);
      // Multi-line, read-only, both alignment bits, a vertical scroll bar.
      EXPECT_EQ(style & 0xFFFF, 0x0807);
      EXPECT_NE(style & WS_VSCROLL, 0);
    } else {
      EXPECT_FALSE(d.visible);
    }
    const control_state p = read_control(main, picture_view);
    EXPECT_EQ(p.visible, r.picture_shown);
    if (r.picture_shown) {
      EXPECT_EQ(p.rect.left, 316);
      EXPECT_EQ(p.rect.top, 90);
    }
    if (r.picture_size.cx != 0) {
      EXPECT_EQ(control_width(p), r.picture_size.cx);
      EXPECT_EQ(control_height(p), r.picture_size.cy);
    }
    EXPECT_EQ(run.quit(), 0u);
  }
}

// Four entries: a lying red picture, an upright blue one, one with neither description nor
// picture, and one whose picture file cannot be decoded.
const COLORREF red = RGB(255, 0, 0);
const COLORREF blue = RGB(0, 0, 255);

struct shown_entry {
  const wchar_t* description;  // nullptr: hidden
  bool picture;
  SIZE size;        // {0, 0}: not looked at
  COLORREF colour;  // CLR_INVALID: a picture that shows neither red nor blue
};

const shown_entry four_shown[] = {
    {L"Rot\r\nBild", true, {212, 159}, red},
    {L"Blau hoch", true, {159, 212}, blue},
    {nullptr, false, {}, 0},
    {L"Kaputt", true, {212, 180}, CLR_INVALID},
};

void write_four_entries(launcher_run& run) {
  run.write_project(entry_project({{"1", "Rot", "Rot##Bild", "rot.bmp", "", ""},
                                   {"2", "Blau", "Blau hoch", "blau.bmp", "", ""},
                                   {"3", "Ohne", "", "", "", ""},
                                   {"4", "Kaputt", "Kaputt", "kaputt.bmp", "", ""}}));
  run.write_picture(L"rot.bmp", solid_bmp(800, 600, 24, red));
  run.write_picture(L"blau.bmp", solid_bmp(300, 400, 24, blue));
  run.write_picture(L"kaputt.bmp", std::string(64, 'x'));
}

bool shows(HWND main, int row, const shown_entry& want) {
  if (list_selection(main, entry_list) != row) return false;
  const control_state d = read_control(main, description_view);
  if (want.description ? !d.visible || d.text != want.description : d.visible) return false;
  const control_state p = read_control(main, picture_view);
  if (p.visible != want.picture) return false;
  if (!want.picture) return true;
  if (want.size.cx != 0 && (control_width(p) != want.size.cx || control_height(p) != want.size.cy)) return false;
  const COLORREF seen = screen_colour(control_middle(main, picture_view));
  return want.colour == CLR_INVALID ? !near_colour(seen, red) && !near_colour(seen, blue)
                                    : near_colour(seen, want.colour);
}

// Nothing of an earlier picture is left: a point that only the lying red picture covers, and one
// that only the upright blue one covers.
bool no_leftovers(HWND main, const shown_entry& want) {
  POINT only_red{516, 100};
  POINT only_blue{400, 280};
  ClientToScreen(main, &only_red);
  ClientToScreen(main, &only_blue);
  return near_colour(screen_colour(only_red), red) == (want.picture && want.colour == red) &&
         near_colour(screen_colour(only_blue), blue) == (want.picture && want.colour == blue);
}

// What the views show when shows() did not come true.
std::string what_shows(HWND main) {
  const control_state d = read_control(main, description_view);
  const control_state p = read_control(main, picture_view);
  const COLORREF c = screen_colour(control_middle(main, picture_view));
  std::string s = "row " + std::to_string(list_selection(main, entry_list)) + ", description " +
                  (d.visible ? "shown" : "hidden") + " (" + std::to_string(d.text.size()) + " characters), picture " +
                  (p.visible ? "shown" : "hidden") + " " + std::to_string(control_width(p)) + " x " +
                  std::to_string(control_height(p)) + ", colour " + std::to_string(GetRValue(c)) + "," +
                  std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
  return s;
}

TEST(launcher_entries, arrow_keys_show_each_entry_reached) {
  launcher_run run;
  write_four_entries(run);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  EXPECT_TRUE(wait_for([&] { return shows(main, 0, four_shown[0]); })) << what_shows(main);
  EXPECT_EQ(read_control(main, status_line).text, status_hint_start);
  struct step {
    WORD key;
    int row;
  };
  const step steps[] = {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 3}, {VK_UP, 2}, {VK_HOME, 0}, {VK_END, 3}};
  for (const step& s : steps) {
    SCOPED_TRACE("key " + std::to_string(s.key) + " to row " + std::to_string(s.row));
    press({s.key});
    EXPECT_TRUE(wait_for([&] { return shows(main, s.row, four_shown[s.row]); })) << what_shows(main);
    EXPECT_TRUE(wait_for([&] { return no_leftovers(main, four_shown[s.row]); }));
    EXPECT_EQ(read_control(main, status_line).text, L"") << "a selection change empties the status line";
    EXPECT_EQ(focused_control(run.process), entry_list);
  }
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entries, clicks_show_each_entry_clicked) {
  launcher_run run;
  write_four_entries(run);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  EXPECT_TRUE(wait_for([&] { return shows(main, 0, four_shown[0]); })) << what_shows(main);
  for (int row : {1, 0, 3, 2, 1}) {
    SCOPED_TRACE("click on row " + std::to_string(row));
    click(list_row_point(main, entry_list, row));
    EXPECT_TRUE(wait_for([&] { return shows(main, row, four_shown[row]); })) << what_shows(main);
    EXPECT_TRUE(wait_for([&] { return no_leftovers(main, four_shown[row]); }));
    EXPECT_EQ(read_control(main, status_line).text, L"");
    EXPECT_EQ(focused_control(run.process), entry_list);
  }
  EXPECT_TRUE(save_screenshot(main, screenshot_dir() / L"entry_upright_picture.png"));
  EXPECT_EQ(run.quit(), 0u);
}

// Nothing of an entry is kept between displays: a click on the selected row reads the file again.
TEST(launcher_entries, click_on_the_selected_row_shows_it_again) {
  launcher_run run;
  run.write_project(entry_project({{"1", "Eins", "Vorher", "", "", ""}, {"2", "Zwei", "Zwei", "", "", ""}}));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  ASSERT_TRUE(wait_for([&] { return read_control(main, description_view).text == L"Vorher"; }));
  run.write_project(entry_project({{"1", "Eins", "Nachher##neu", "", "", ""}, {"2", "Zwei", "Zwei", "", "", ""}}));
  click(list_row_point(main, entry_list, 0));
  EXPECT_TRUE(wait_for([&] { return read_control(main, description_view).text == L"Nachher\r\nneu"; }))
      << "still " << read_control(main, description_view).text.size() << " characters";
  EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Eins", L"Zwei"}))
      << "the list itself is not read again";
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entries, right_click_on_another_row_opens_the_popup_and_keeps_the_selection) {
  launcher_run run;
  write_four_entries(run);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  ASSERT_TRUE(wait_for([&] { return shows(main, 0, four_shown[0]); })) << what_shows(main);
  const POINT at = list_row_point(main, entry_list, 1);
  right_click(at);
  HWND popup = nullptr;
  ASSERT_TRUE(wait_for([&] { return (popup = open_popup_window(run.process.info.dwProcessId)) != nullptr; }))
      << "no popup menu";
  // Read while it shows.
  const auto items = read_menu(run.process, popup_menu_of(popup));
  const RECT place = outer_rect(popup);
  EXPECT_EQ(list_selection(main, entry_list), 0) << "the row under the mouse is not selected";
  EXPECT_EQ(read_control(main, description_view).text, L"Rot\r\nBild");
  press({VK_ESCAPE});
  EXPECT_TRUE(wait_for([&] { return open_popup_window(run.process.info.dwProcessId) == nullptr; }))
      << "Escape closes it";
  ASSERT_TRUE(items.has_value());
  std::vector<int> commands;
  for (const menu_entry& e : *items)
    if (!e.separator) commands.push_back(e.id);
  EXPECT_EQ(commands, (std::vector<int>{2, 3, 4, 5, 6, 7, 54}));
  // Its top-left corner 10 pixels left of and above the pointer.
  EXPECT_EQ(place.left, at.x - 10);
  EXPECT_EQ(place.top, at.y - 10);
  EXPECT_EQ(list_selection(main, entry_list), 0);
  EXPECT_TRUE(shows(main, 0, four_shown[0])) << what_shows(main);
  EXPECT_EQ(read_control(main, status_line).text, status_hint_start) << "the status line is not touched";
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
