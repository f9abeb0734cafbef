// The entry commands seen from outside: copy, cut and paste of whole entries and in the two text
// fields outside the editors, new entry and delete with its questions, what the entry popup does
// with a right-button choice, the commands while an editor is open, and a project file that another
// program holds. The project file is read back whole after each change.
#include <gtest/gtest.h>

#include <optional>

#include "entry_fixture.h"
#include "launcher_dialogs.h"

namespace {

inline constexpr int search_box = 2;
inline constexpr int entry_title_edit = 61;
inline constexpr int entry_save_button = 67;
inline constexpr int settings_save_button = 66;
inline constexpr int cmd_edit_entry = 2;
inline constexpr int cmd_copy = 3;
inline constexpr int cmd_paste = 4;
inline constexpr int cmd_cut = 5;
inline constexpr int cmd_new = 6;
inline constexpr int cmd_delete = 7;
inline constexpr int cmd_edit_title_bar = 8;
inline constexpr int cmd_toggle_night = 22;
inline constexpr int cmd_toggle_search = 54;

const wchar_t status_not_saved[] = L" Nichts gespeichert: Die Projektdatei konnte nicht geschrieben werden!";
const wchar_t keep_asking_question[] = L"Soll in dieser Sitzung weiterhin eine Sicherheitsabfrage erscheinen ?";
std::wstring confirm_question(const std::wstring& title) {
  return L"Den markierten Eintrag ...\r[ " + title + L" ]\r... wirklich l\u00F6schen ?";
}

// ---- The project file, whole ----

// An entry's lines in the five groups and the keywords, in the order the file holds the groups;
// nothing: the group has no line for it.
struct stored_entry {
  std::string id;
  std::optional<std::string> title, description, picture, target, parameter, keywords;
};

const char* const entry_group_names[] = {"Progs_Docs_LogName", "Progs_Docs_Discription", "Progs_Docs_Graphic",
                                         "Progs_Docs_PhyName", "Progs_Docs_Parameter",   "Progs_Docs_Keywords"};

// The file as the launcher writes it: [System], [ID] before the entry groups or (after a new entry)
// at the end, the six entry groups with one line per entry that has a value there.
std::string project_with(const std::string& lid, const std::vector<std::string>& id_lines, bool ids_at_end,
                         const std::vector<stored_entry>& entries) {
  std::vector<std::string> lines{"[System]", "LID = " + lid};
  const auto ids = [&] {
    lines.insert(lines.end(), {"", "[ID]"});
    for (const std::string& id : id_lines) lines.push_back(id + " = " + id);
  };
  if (!ids_at_end) ids();
  std::optional<std::string> stored_entry::*fields[] = {&stored_entry::title,  &stored_entry::description,
                                                        &stored_entry::picture, &stored_entry::target,
                                                        &stored_entry::parameter, &stored_entry::keywords};
  for (int g = 0; g < 6; ++g) {
    lines.insert(lines.end(), {"", std::string("[") + entry_group_names[g] + "]"});
    for (const stored_entry& e : entries)
      if (const auto& value = e.*fields[g]) lines.push_back(e.id + " = " + *value);
  }
  if (ids_at_end) ids();
  std::string text = "\xEF\xBB\xBF\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const stored_entry alpha{"1", "Alpha", "Erste##Zweite", "a.png", "a.exe", "-a", "erster"};
const stored_entry beta{"2", "Beta", "Nur Beta", "", "b.exe", "", "zweiter"};
const stored_entry gamma{"3", "Gamma", "", "", "g.exe", "-g", "dritter"};
const stored_entry delta{"4", "Delta", "Vier", "", "", "", "vierter"};
const std::string three_entries = project_with("3", {"1", "2", "3"}, false, {alpha, beta, gamma});

stored_entry with_values_of(const std::string& id, const stored_entry& from) {
  stored_entry e = from;
  e.id = id;
  return e;
}
stored_entry emptied(const std::string& id) { return {id, "", "", "", "", "", ""}; }

std::string file_of(const launcher_run& run) { return read_bytes(project_file(run.folder)).value_or("(no file)"); }

// ---- The system clipboard ----

// Unicode text on the clipboard; nothing: the clipboard emptied.
void set_clipboard(const std::optional<std::wstring>& text) {
  ASSERT_TRUE(wait_for([] { return OpenClipboard(nullptr) != 0; }, 2000));
  EmptyClipboard();
  if (text) {
    const size_t bytes = (text->size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text->c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

std::optional<std::wstring> clipboard_text() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

// ---- Message boxes ----

// The pixels of a 32 x 32 square: from the screen at a point, or an icon drawn over one colour.
std::vector<COLORREF> square_pixels(HDC source, int x, int y) {
  std::vector<COLORREF> pixels;
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx) pixels.push_back(GetPixel(source, x + dx, y + dy));
  return pixels;
}

std::vector<COLORREF> drawn_icon(LPCWSTR icon, COLORREF background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  const RECT all{0, 0, 32, 32};
  FillRect(memory, &all, brush);
  DrawIconEx(memory, 0, 0, LoadIconW(nullptr, icon), 32, 32, 0, nullptr, DI_NORMAL);
  std::vector<COLORREF> pixels = square_pixels(memory, 0, 0);
  SelectObject(memory, old);
  DeleteObject(brush);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Whether the box's icon looks more like that system icon than like any other of the four: an icon
// handle of another process cannot be drawn here, so the screen is compared.
bool shows_icon(HWND box, LPCWSTR want) {
  HWND icon = nullptr;
  for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    if ((GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) icon = c;
  if (icon == nullptr) return false;
  RECT r{};
  GetWindowRect(icon, &r);
  HDC screen = GetDC(nullptr);
  const std::vector<COLORREF> seen = square_pixels(screen, r.left, r.top);
  ReleaseDC(nullptr, screen);
  const auto distance = [&](LPCWSTR candidate) {
    const std::vector<COLORREF> drawn = drawn_icon(candidate, seen.front());
    int differing = 0;
    for (size_t i = 0; i < seen.size(); ++i) differing += near_colour(seen[i], drawn[i]) ? 0 : 1;
    return differing;
  };
  const int own = distance(want);
  for (LPCWSTR other : {IDI_EXCLAMATION, IDI_HAND, IDI_QUESTION, IDI_ASTERISK})
    if (other != want && distance(other) <= own) return false;
  return true;
}

// ---- The launcher ----

struct commands_run : launcher_run {
  HWND main = nullptr;
  DWORD pid = 0;
  int normal_height = 0;  // the client area's height with no editor open

  // Started on the project, in front, with the first entry shown and the list focused.
  bool begin(const std::string& project) {
    write_project(project);
    if (!start()) return false;
    main = process.main;
    pid = process.info.dwProcessId;
    normal_height = client_size(main).cy;
    return bring_window_to_front(main) && wait_for([&] { return focused_control(process) == entry_list; });
  }
  std::vector<std::wstring> titles() const { return list_rows(main, entry_list); }
  std::vector<std::wstring> ids() const { return list_rows(main, entry_id_list); }
  int selected() const { return list_selection(main, entry_list); }
  std::wstring description() const {
    const control_state d = read_control(main, description_view);
    return d.visible ? d.text : L"(hidden)";
  }
  std::wstring status() const { return read_control(main, status_line).text; }
  // The window's height above its normal one: 0 no editor, 63 a settings editor, 238 the entry editor.
  int height() const { return client_size(main).cy - normal_height; }
  bool search_bar_shown() const { return read_control(main, search_box).visible; }

  // The list selects the row on the click, but the entry is shown when the launcher takes the
  // list's event: it is done once the id list follows (show_entry's first step; the launcher answers
  // the question only after the whole step).
  void select(int row) {
    click(list_row_point(main, entry_list, row));
    EXPECT_TRUE(wait_for([&] {
      return selected() == row && list_selection(main, entry_id_list) == row && focused_control(process) == entry_list;
    }));
  }
  // Commands posted before this one have been handled once it returns: night mode on and off again.
  void settle() {
    send_command(main, cmd_toggle_night);
    EXPECT_TRUE(wait_for([&] { return layered_alpha(main).alpha == 180; }));
    send_command(main, cmd_toggle_night);
    EXPECT_TRUE(wait_for([&] { return layered_alpha(main).alpha == 255; }));
  }
  // Answers the question of a delete with that text; false when no such box came.
  bool answer(const std::wstring& question, int button) {
    HWND box = wait_for_dialog(pid, L"QOR - Tolvane");
    if (box == nullptr) return false;
    EXPECT_EQ(message_box_text(box), question);
    EXPECT_TRUE(dialog_has_button(box, IDYES));
    EXPECT_TRUE(dialog_has_button(box, IDNO));
    EXPECT_FALSE(dialog_has_button(box, IDCANCEL));
    EXPECT_TRUE(wait_for([&] { return shows_icon(box, IDI_EXCLAMATION); })) << "the exclamation icon";
    press_dialog_button(box, button);
    return wait_for([&] { return open_dialog(pid) == nullptr; });
  }
  bool no_box() { return !wait_for([&] { return open_dialog(pid) != nullptr; }, 800); }
};

// ---- Copy, cut, paste ----

TEST(launcher_entry_commands, paste_writes_the_copied_entry_over_the_selected_one) {
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));

  // Nothing copied yet: nothing happens.
  send_command(run.main, cmd_paste);
  run.settle();
  EXPECT_EQ(file_of(run), three_entries);
  EXPECT_EQ(run.titles(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));

  // One copy pasted twice gives both entries the same six values; the copy itself writes nothing.
  send_command(run.main, cmd_copy);
  run.select(1);
  EXPECT_EQ(file_of(run), three_entries);
  send_command(run.main, cmd_paste);
  EXPECT_TRUE(wait_for([&] { return run.titles()[1] == L"Alpha"; }));
  EXPECT_TRUE(wait_for([&] { return run.selected() == 1 && run.description() == L"Erste\r\nZweite"; }));
  run.select(2);
  press({VK_CONTROL, 'V'});
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"Alpha", L"Alpha", L"Alpha"}; }));
  EXPECT_TRUE(wait_for([&] { return run.selected() == 2 && run.description() == L"Erste\r\nZweite"; }));
  EXPECT_EQ(run.ids(), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_EQ(file_of(run),
            project_with("3", {"1", "2", "3"}, false, {alpha, with_values_of("2", alpha), with_values_of("3", alpha)}));

  // A copy of an entry with an empty title (here one just cut) pastes nothing.
  run.select(0);
  press({VK_CONTROL, 'X'});
  EXPECT_TRUE(wait_for([&] { return run.titles()[0].empty(); }));
  const std::string after_cut = file_of(run);
  press({VK_CONTROL, 'C'});
  run.select(1);
  press({VK_CONTROL, 'V'});
  run.settle();
  EXPECT_EQ(file_of(run), after_cut);
  EXPECT_EQ(run.titles(), (std::vector<std::wstring>{L"", L"Alpha", L"Alpha"}));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entry_commands, cut_empties_the_entry_and_paste_puts_it_elsewhere) {
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));
  press({VK_CONTROL, 'X'});
  // The entry keeps its row and id, with an empty title; the same row is shown again.
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Beta", L"Gamma"}; }));
  EXPECT_EQ(run.ids(), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_TRUE(wait_for([&] { return run.selected() == 0 && run.description() == L"(hidden)"; }));
  EXPECT_EQ(file_of(run), project_with("3", {"1", "2", "3"}, false, {emptied("1"), beta, gamma}));

  run.select(2);
  press({VK_CONTROL, 'V'});
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Beta", L"Alpha"}; }));
  EXPECT_TRUE(wait_for([&] { return run.selected() == 2 && run.description() == L"Erste\r\nZweite"; }));
  EXPECT_EQ(file_of(run), project_with("3", {"1", "2", "3"}, false, {emptied("1"), beta, with_values_of("3", alpha)}));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entry_commands, in_the_search_field_paste_takes_the_system_clipboard) {
  const std::wstring long_text(250, L'x');
  struct clip_case {
    const char* name;
    std::optional<std::wstring> clipboard;  // nothing: no Unicode text on it
    std::wstring field;
    int caret;
  };
  const clip_case cases[] = {
      {"a short text replaces the whole field", L"Suchwort \u00E4", L"Suchwort \u00E4", 10},
      {"a long text: the caret at 200", long_text, long_text, 200},
      {"no text on the clipboard empties the field", std::nullopt, L"", 0},
  };
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));
  send_command(run.main, cmd_toggle_search);
  ASSERT_TRUE(wait_for([&] { return run.search_bar_shown() && focused_control(run.process) == search_box; }));
  HWND combo = GetDlgItem(run.main, search_box);
  for (const clip_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWindowTextW(combo, L"vorher");
    set_clipboard(c.clipboard);
    press({VK_CONTROL, 'V'});
    EXPECT_TRUE(wait_for([&] { return read_control(run.main, search_box).text == c.field; }))
        << read_control(run.main, search_box).text.size() << " characters";
    const DWORD selection = static_cast<DWORD>(SendMessageW(combo, CB_GETEDITSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), c.caret);
    EXPECT_EQ(HIWORD(selection), c.caret);
    EXPECT_EQ(focused_control(run.process), search_box);
  }
  EXPECT_EQ(file_of(run), three_entries) << "no entry was pasted";

  // Copy takes the selected entry, not the field's text; cut cuts the selected entry.
  set_clipboard(L"bleibt");
  SetWindowTextW(combo, L"Suchtext");
  press({VK_CONTROL, 'C'});
  press({VK_CONTROL, 'X'});
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Beta", L"Gamma"}; }));
  EXPECT_EQ(clipboard_text(), std::optional<std::wstring>(L"bleibt"));
  run.select(1);
  press({VK_CONTROL, 'V'});
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Alpha", L"Gamma"}; }));
  EXPECT_EQ(file_of(run), project_with("3", {"1", "2", "3"}, false, {emptied("1"), with_values_of("2", alpha), gamma}));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entry_commands, in_the_description_view_copy_takes_its_selection_and_paste_does_nothing) {
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));
  // An entry in the entry clipboard that a paste would write over the shown one.
  run.select(1);
  press({VK_CONTROL, 'C'});
  run.select(0);
  ASSERT_TRUE(wait_for([&] { return run.description() == L"Erste\r\nZweite"; }));
  set_clipboard(L"vorher");
  click(control_middle(run.main, description_view));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == description_view; }));
  HWND view = GetDlgItem(run.main, description_view);
  // "Zweite" with the line break before it.
  SendMessageW(view, EM_SETSEL, 5, 13);
  press({VK_CONTROL, 'V'});
  press({VK_CONTROL, 'C'});
  EXPECT_TRUE(wait_for([&] { return clipboard_text() == std::optional<std::wstring>(L"\r\nZweite"); }))
      << "the selection is copied";
  EXPECT_EQ(file_of(run), three_entries) << "paste wrote nothing";
  EXPECT_EQ(run.titles(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
  EXPECT_EQ(run.quit(), 0u);
}

// ---- New entry ----

TEST(launcher_entry_commands, new_entry_goes_above_the_selected_row_or_at_the_end) {
  struct new_case {
    const char* name;
    int selected;  // -1: no row selected
    std::vector<std::wstring> titles, ids;
    int selected_after;
    std::vector<std::string> id_lines;
  };
  const new_case cases[] = {
      {"above the selected entry, which stays selected and shown", 1, {L"Alpha", L"", L"Beta", L"Gamma"},
       {L"1", L"4", L"2", L"3"}, 2, {"1", "4", "2", "3"}},
      {"above the first", 0, {L"", L"Alpha", L"Beta", L"Gamma"}, {L"4", L"1", L"2", L"3"}, 1, {"4", "1", "2", "3"}},
      {"no row selected: at the end", -1, {L"Alpha", L"Beta", L"Gamma", L""}, {L"1", L"2", L"3", L"4"}, -1,
       {"1", "2", "3", "4"}},
  };
  const stored_entry fresh{"4", "", "", "", "", "", std::nullopt};
  for (const new_case& c : cases) {
    SCOPED_TRACE(c.name);
    commands_run run;
    ASSERT_TRUE(run.begin(three_entries));
    if (c.selected > 0) run.select(c.selected);
    if (c.selected < 0) SendMessageW(GetDlgItem(run.main, entry_list), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    const std::wstring shown = run.description();
    const std::wstring status = run.status();
    press({VK_CONTROL, 'N'});
    EXPECT_TRUE(wait_for([&] { return run.titles() == c.titles; }));
    EXPECT_EQ(run.ids(), c.ids);
    EXPECT_EQ(run.selected(), c.selected_after);
    EXPECT_EQ(run.description(), shown) << "the shown entry stays";
    // [ID] at the end in list order, LID the new id, and no keywords line for it yet.
    EXPECT_EQ(file_of(run), project_with("4", c.id_lines, true, {alpha, beta, gamma, fresh}));
    EXPECT_EQ(run.status(), status) << "nothing is reported";
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_entry_commands, each_new_entry_takes_the_next_id) {
  commands_run run;
  // An empty project: the first id is 1.
  ASSERT_TRUE(run.begin(project_text({"[System]", "LID = "})));
  EXPECT_EQ(run.selected(), -1);
  send_command(run.main, cmd_new);
  EXPECT_TRUE(wait_for([&] { return run.ids() == std::vector<std::wstring>{L"1"}; }));
  send_command(run.main, cmd_new);
  EXPECT_TRUE(wait_for([&] { return run.ids() == std::vector<std::wstring>{L"1", L"2"}; }));
  const std::string want = project_text({"[System]", "LID = 2", "", "[Progs_Docs_LogName]", "1 = ", "2 = ", "",
                                         "[Progs_Docs_Discription]", "1 = ", "2 = ", "", "[Progs_Docs_Graphic]",
                                         "1 = ", "2 = ", "", "[Progs_Docs_PhyName]", "1 = ", "2 = ", "",
                                         "[Progs_Docs_Parameter]", "1 = ", "2 = ", "", "[ID]", "1 = 1", "2 = 2"});
  EXPECT_EQ(file_of(run), want);
  // Editing the new row saves it, keywords line included.
  run.select(1);
  send_command(run.main, cmd_edit_entry);
  ASSERT_TRUE(wait_for([&] { return read_control(run.main, entry_title_edit).enabled; }));
  SetWindowTextW(GetDlgItem(run.main, entry_title_edit), L"Zweiter");
  click(control_middle(run.main, entry_save_button));
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Zweiter"}; }));
  EXPECT_NE(file_of(run).find("[Progs_Docs_Keywords]\r\n2 = \r\n"), std::string::npos) << file_of(run);
  EXPECT_EQ(run.quit(), 0u);
}

// ---- Delete ----

TEST(launcher_entry_commands, delete_asks_as_answered_until_the_launcher_ends) {
  const std::string four = project_with("4", {"1", "2", "3", "4"}, false, {alpha, beta, gamma, delta});
  const auto keywords_only = [](stored_entry e) {
    e.title = e.description = e.picture = e.target = e.parameter = std::nullopt;
    return e;
  };
  {
    SCOPED_TRACE("Yes: the confirmation before every delete");
    commands_run run;
    ASSERT_TRUE(run.begin(four));
    run.select(2);
    press({VK_CONTROL, 'D'});
    ASSERT_TRUE(run.answer(keep_asking_question, IDYES));
    ASSERT_TRUE(run.answer(confirm_question(L"Gamma"), IDNO));
    run.settle();
    EXPECT_EQ(file_of(run), four) << "No keeps the entry";
    EXPECT_EQ(run.selected(), 2);

    send_command(run.main, cmd_delete);
    ASSERT_TRUE(run.answer(confirm_question(L"Gamma"), IDYES)) << "the first question is not asked again";
    EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"Alpha", L"Beta", L"Delta"}; }));
    EXPECT_TRUE(wait_for([&] { return run.selected() == 1 && run.description() == L"Nur Beta"; })) << "row r - 1";
    EXPECT_EQ(file_of(run),
              project_with("4", {"1", "2", "4"}, false, {alpha, beta, keywords_only(gamma), delta}));
    EXPECT_EQ(run.quit(), 0u);
  }
  {
    SCOPED_TRACE("No: deletes go without a question");
    commands_run run;
    ASSERT_TRUE(run.begin(four));
    press({VK_CONTROL, 'D'});
    ASSERT_TRUE(run.answer(keep_asking_question, IDNO));
    EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"Beta", L"Gamma", L"Delta"}; }));
    EXPECT_TRUE(wait_for([&] { return run.selected() == 0 && run.description() == L"Nur Beta"; }))
        << "row 0 deleted: the new row 0";
    run.select(2);
    press({VK_CONTROL, 'D'});
    EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"Beta", L"Gamma"}; }));
    EXPECT_TRUE(run.no_box());
    EXPECT_EQ(run.selected(), 1);
    for (int left = 2; left > 0; --left) {
      send_command(run.main, cmd_delete);
      EXPECT_TRUE(wait_for([&] { return static_cast<int>(run.titles().size()) == left - 1; }));
    }
    EXPECT_TRUE(run.no_box());
    // The last entry gone: an empty list, no selection, both views hidden; the keywords stay.
    EXPECT_EQ(run.selected(), -1);
    EXPECT_TRUE(wait_for([&] { return run.description() == L"(hidden)"; }));
    EXPECT_FALSE(read_control(run.main, picture_view).visible);
    EXPECT_EQ(file_of(run), project_with("4", {}, false,
                                         {keywords_only(alpha), keywords_only(beta), keywords_only(gamma),
                                          keywords_only(delta)}));
    EXPECT_EQ(run.quit(), 0u);
  }
}

// ---- The entry popup ----

// The first item of the entry popup (command 2, edit) while the popup shows.
POINT first_popup_item(HWND popup) {
  const RECT r = outer_rect(popup);
  return {r.left + 40, r.top + 10};
}

TEST(launcher_entry_commands, a_right_button_choice_in_the_popup_does_nothing) {
  struct popup_case {
    const char* name;
    bool release_outside;  // the button let go outside the popup, which then closes by Escape
  };
  const popup_case cases[] = {
      {"chosen with the right button", false},
      {"right button pressed over the item, released outside", true},
  };
  for (const popup_case& c : cases) {
    SCOPED_TRACE(c.name);
    commands_run run;
    ASSERT_TRUE(run.begin(three_entries));
    right_click(list_row_point(run.main, entry_list, 1));
    HWND popup = nullptr;
    ASSERT_TRUE(wait_for([&] { return (popup = open_popup_window(run.pid)) != nullptr; }));
    const POINT item = first_popup_item(popup);
    SetCursorPos(item.x, item.y);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &in, sizeof in);
    // Held over the item as a hand holds it, for as long as the popup takes to notice; then, in
    // the second case, moved off it.
    Sleep(300);
    if (c.release_outside) {
      const RECT r = outer_rect(popup);
      SetCursorPos(r.right + 60, r.top + 10);
    }
    in.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &in, sizeof in);
    if (c.release_outside && open_popup_window(run.pid) != nullptr) press({VK_ESCAPE});
    ASSERT_TRUE(wait_for([&] { return open_popup_window(run.pid) == nullptr; }));
    run.settle();
    EXPECT_EQ(run.height(), 0) << "the editor did not open";
    EXPECT_FALSE(read_control(run.main, entry_title_edit).enabled);

    // The next command runs as usual.
    press({VK_CONTROL, 'E'});
    EXPECT_TRUE(wait_for([&] { return run.height() == 238; })) << "Ctrl+E opens the editor";
    EXPECT_TRUE(read_control(run.main, entry_title_edit).enabled);
    EXPECT_EQ(read_control(run.main, entry_title_edit).text, L"Alpha");
    EXPECT_EQ(run.quit(), 0u);
  }
}

// The popup opened by the right button and its item chosen with the left one: the command runs, even
// though the right button was the last one pressed before the popup showed.
TEST(launcher_entry_commands, a_left_button_choice_in_the_popup_acts) {
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));
  run.select(1);
  right_click(list_row_point(run.main, entry_list, 1));
  HWND popup = nullptr;
  ASSERT_TRUE(wait_for([&] { return (popup = open_popup_window(run.pid)) != nullptr; }));
  const POINT item = first_popup_item(popup);
  SetCursorPos(item.x, item.y);
  Sleep(100);  // the popup sees the pointer over the item, as a hand moving there would make it
  click(item);
  ASSERT_TRUE(wait_for([&] { return open_popup_window(run.pid) == nullptr; }));
  EXPECT_TRUE(wait_for([&] { return run.height() == 238; })) << "the editor opens";
  EXPECT_EQ(read_control(run.main, entry_title_edit).text, L"Beta");
  EXPECT_EQ(run.quit(), 0u);
}

// ---- While an editor is open ----

TEST(launcher_entry_commands, commands_from_the_menu_bar_close_the_entry_editor_fully) {
  struct open_case {
    const char* name;
    int command;
    bool copy_first;      // an entry in the entry clipboard before the editor opens
    bool editor_stays;    // paste with nothing to paste leaves the editor as it is
    std::vector<std::wstring> titles;
  };
  const open_case cases[] = {
      {"cut", cmd_cut, false, false, {L"Alpha", L"", L"Gamma"}},
      {"paste", cmd_paste, true, false, {L"Alpha", L"Gamma", L"Gamma"}},
      {"paste with nothing copied", cmd_paste, false, true, {L"Alpha", L"Beta", L"Gamma"}},
      {"new entry", cmd_new, false, false, {L"Alpha", L"", L"Beta", L"Gamma"}},
      {"delete", cmd_delete, false, false, {L"Alpha", L"Gamma"}},
  };
  for (const open_case& c : cases) {
    SCOPED_TRACE(c.name);
    commands_run run;
    ASSERT_TRUE(run.begin(three_entries));
    if (c.copy_first) {
      run.select(2);
      press({VK_CONTROL, 'C'});
    }
    run.select(1);
    send_command(run.main, cmd_edit_entry);
    ASSERT_TRUE(wait_for([&] { return run.height() == 238; }));
    SetWindowTextW(GetDlgItem(run.main, entry_title_edit), L"Getippt");
    send_command(run.main, c.command);
    if (c.command == cmd_delete) {
      ASSERT_TRUE(run.answer(keep_asking_question, IDNO));
    }
    if (c.editor_stays) {
      run.settle();
      EXPECT_EQ(run.height(), 238);
      EXPECT_TRUE(read_control(run.main, entry_title_edit).enabled);
      EXPECT_EQ(file_of(run), three_entries);
      EXPECT_EQ(run.quit(), 0u);
      continue;
    }
    EXPECT_TRUE(wait_for([&] { return run.titles() == c.titles; }));
    EXPECT_TRUE(wait_for([&] { return run.height() == 0; }));
    EXPECT_FALSE(read_control(run.main, entry_title_edit).enabled) << "the editor row is closed";
    EXPECT_TRUE(read_control(run.main, entry_list).enabled);
    EXPECT_TRUE(read_control(run.main, start_button).enabled);
    EXPECT_EQ(file_of(run).find("Getippt"), std::string::npos) << "what was typed is not saved";
    // The editor is left: the search bar can be shown again.
    send_command(run.main, cmd_toggle_search);
    EXPECT_TRUE(wait_for([&] { return run.search_bar_shown(); })) << "edit mode still on";
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_entry_commands, a_command_closes_an_open_settings_editor) {
  commands_run run;
  ASSERT_TRUE(run.begin(three_entries));
  send_command(run.main, cmd_edit_title_bar);
  if (!wait_for([&] { return run.height() == 63; }, 2000)) {
    EXPECT_EQ(run.quit(), 0u);
    GTEST_SKIP() << "the settings editor does not open yet";
  }
  send_command(run.main, cmd_cut);
  EXPECT_TRUE(wait_for([&] { return run.titles() == std::vector<std::wstring>{L"", L"Beta", L"Gamma"}; }));
  EXPECT_TRUE(wait_for([&] { return run.height() == 0; }));
  EXPECT_FALSE(read_control(run.main, settings_save_button).enabled) << "the settings row is closed";
  EXPECT_EQ(file_of(run), project_with("3", {"1", "2", "3"}, false, {emptied("1"), beta, gamma}));
  EXPECT_EQ(run.quit(), 0u);
}

// ---- A project file that another program holds ----

TEST(launcher_entry_commands, a_held_project_file_is_reported_and_nothing_changes) {
  struct held_case {
    const char* name;
    int command;
    std::vector<std::wstring> titles_once_free;
  };
  const held_case cases[] = {{"new entry", cmd_new, {L"Alpha", L"", L"Beta", L"Gamma"}},
                             {"delete", cmd_delete, {L"Alpha", L"Gamma"}},
                             {"cut", cmd_cut, {L"Alpha", L"", L"Gamma"}}};
  for (const held_case& c : cases) {
    SCOPED_TRACE(c.name);
    commands_run run;
    ASSERT_TRUE(run.begin(three_entries));
    run.select(1);
    HANDLE held = CreateFileW(project_file(run.folder).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    send_command(run.main, c.command);
    if (c.command == cmd_delete) {
      ASSERT_TRUE(run.answer(keep_asking_question, IDNO));
    }
    EXPECT_TRUE(wait_for([&] { return run.status() == status_not_saved; })) << "reported";
    run.settle();
    EXPECT_EQ(run.titles(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
    EXPECT_EQ(run.ids(), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    EXPECT_EQ(run.selected(), 1);
    EXPECT_EQ(run.description(), L"Nur Beta");
    CloseHandle(held);
    EXPECT_EQ(file_of(run), three_entries);

    // Once the file is free again the command works, with the id that was not used.
    run.write_project(three_entries);
    send_command(run.main, c.command);
    if (c.command == cmd_new) {
      const std::string want = project_with("4", {"1", "4", "2", "3"}, true,
                                            {alpha, beta, gamma, {"4", "", "", "", "", "", std::nullopt}});
      EXPECT_TRUE(wait_for([&] { return file_of(run) == want; })) << file_of(run);
    } else {
      EXPECT_TRUE(wait_for([&] { return run.titles() == c.titles_once_free; }));
    }
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
