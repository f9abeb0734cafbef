// The search bar seen from outside: terms typed into the field and searched with the buttons, the
// continued search, the history in the field's list and in the project file from one run to the
// next, clearing it, and the field's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviours_fixture.h"

namespace {

constexpr int cmd_clear_search_terms = 23;
constexpr int cmd_toggle_search = 54;

// The bar shown as Ctrl+F shows it, with the focus in the field.
void show_bar(launcher_run& run) {
  ASSERT_TRUE(bring_window_to_front(run.process.main));
  press({VK_CONTROL, 'F'});
  ASSERT_TRUE(wait_for([&] { return read_control(run.process.main, search_box).visible; }));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == search_box; }));
}

// Replaces the field's text by typing it, as a user does (the field's change event comes with it).
void type_term(launcher_run& run, const std::wstring& term) {
  if (focused_control(run.process) != search_box) {
    click(control_middle(run.process.main, search_box));
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == search_box; }));
  }
  SendMessageW(GetDlgItem(run.process.main, search_box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  type_text(term);
  ASSERT_TRUE(wait_for([&] { return read_control(run.process.main, search_box).text == term; }));
}

// A click on a button of the bar, once the launcher has handled it.
void press_button(launcher_run& run, int button) {
  click(control_middle(run.process.main, button));
  settle(run.process);
}

std::wstring hit(const std::wstring& term) { return L" Suche nach \"" + term + L"\" war erfolgreich."; }
std::wstring miss(const std::wstring& term) { return L" Suche nach \"" + term + L"\" war NICHT erfolgreich!"; }

TEST(launcher_search, a_search_selects_the_first_matching_row_and_records_the_term) {
  struct row {
    const char* name;
    std::wstring term;
    int selected;  // -1: nothing found, the selection stays on the first row
    std::wstring status;
    std::vector<std::wstring> history;
  };
  const std::wstring forty(40, L'x');
  const std::wstring long_hit = L"Microsoft Wordbrief und viele lange Texte aller Art";
  const row rows[] = {
      {"found only in the keywords", L"zahlen", 0, hit(L"zahlen"), {L"zahlen"}},
      {"the end of the title runs on into the keywords", L"wordbr", 1, hit(L"wordbr"), {L"wordbr"}},
      {"other case finds, the term is recorded as typed", L"WORD", 1, hit(L"WORD"), {L"WORD"}},
      {"a blank counts", L"t W", 1, hit(L"t W"), {L"t W"}},
      {"a hit is shown whole however long", long_hit, 1, hit(long_hit), {long_hit}},
      {"a miss is not recorded", L"Zither", -1, miss(L"Zither"), {}},
      {"a miss of 40 characters is shown whole", forty, -1, miss(forty), {}},
      {"a miss of 41 is cut to 40 and \"...\"", forty + L"y", -1, miss(forty + L"..."), {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(three_entry_project());
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    show_bar(run);
    type_term(run, r.term);
    press_button(run, search_start_button);
    ASSERT_TRUE(wait_for([&] { return status_text(main) == r.status; })) << status_text(main);
    EXPECT_EQ(list_selection(main, entry_list), r.selected < 0 ? 0 : r.selected);
    EXPECT_EQ(combo_items(main, search_box), r.history);
    EXPECT_EQ(read_control(main, search_next_button).visible, r.selected >= 0);
    // Showing the entry found puts the focus on the list; otherwise the search leaves it alone.
    EXPECT_EQ(focused_control(run.process), r.selected >= 0 ? entry_list : search_start_button);
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_search, the_history_keeps_exact_terms_and_holds_twenty_newest_on_top) {
  // Twenty stored terms, "chner00" to "chner19", that all find the first entry.
  std::string slots;
  for (int n = 0; n < 20; ++n) {
    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
    slots += "Search_" + number + " = chner" + number + "\r\n";
  }
  launcher_run run;
  std::string project = three_entry_project();
  // The keywords of "Rechner" contain every stored term, so that searching any of them hits.
  std::string keywords;
  for (int n = 0; n < 20; ++n) keywords += "chner" + std::string(n < 10 ? "0" : "") + std::to_string(n) + " ";
  project.replace(project.find("1 = rechnen zahlen"), 18, "1 = " + keywords);
  project.insert(project.find("LID = 3\r\n") + 9, slots);
  run.write_project(project);
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  std::vector<std::wstring> loaded = combo_items(main, search_box);
  ASSERT_EQ(loaded.size(), 20u);
  EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end()));

  // A stored term searched exactly: the history stays as it was.
  type_term(run, L"chner07");
  press_button(run, search_start_button);
  ASSERT_EQ(status_text(main), hit(L"chner07"));
  EXPECT_EQ(combo_items(main, search_box), loaded);

  // The same with other case is new: on top, and the bottom item goes.
  type_term(run, L"CHNER07");
  press_button(run, search_start_button);
  ASSERT_EQ(status_text(main), hit(L"CHNER07"));
  std::vector<std::wstring> expected = loaded;
  expected.insert(expected.begin(), L"CHNER07");
  expected.pop_back();
  EXPECT_EQ(combo_items(main, search_box), expected);

  type_term(run, L"Micro");
  press_button(run, search_start_button);
  expected.insert(expected.begin(), L"Micro");
  expected.pop_back();
  EXPECT_EQ(combo_items(main, search_box), expected);

  // At the quit the items go to the slots in the order shown, the top one under Search_00.
  EXPECT_EQ(run.quit(), 0u);
  for (int n = 0; n < 20; ++n) {
    const std::string key = "Search_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    const auto value = system_value(run.folder, key);
    ASSERT_TRUE(value.has_value()) << key;
    EXPECT_EQ(std::wstring(value->begin(), value->end()), expected[static_cast<size_t>(n)]) << key;
  }
}

TEST(launcher_search, a_restart_loads_the_history_sorted_with_the_new_terms_above) {
  launcher_run run;
  run.write_project(three_entry_project("Search_00 = word\r\nSearch_01 = Brief\r\nSearch_02 = notiz\r\n"));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  EXPECT_EQ(combo_items(main, search_box), (std::vector<std::wstring>{L"Brief", L"notiz", L"word"}));
  type_term(run, L"zahlen");
  press_button(run, search_start_button);
  EXPECT_EQ(combo_items(main, search_box), (std::vector<std::wstring>{L"zahlen", L"Brief", L"notiz", L"word"}));
  EXPECT_EQ(run.quit(), 0u);
  EXPECT_EQ(system_value(run.folder, "Search_00"), "zahlen");
  EXPECT_EQ(system_value(run.folder, "Search_01"), "Brief");
  EXPECT_EQ(system_value(run.folder, "Search_03"), "word");

  // The next run shows them sorted again.
  end_launcher(run.process);
  ASSERT_TRUE(start_launcher(run.process, program_file(run.folder), L"QOR - Tolvane"));
  show_bar(run);
  EXPECT_EQ(combo_items(run.process.main, search_box),
            (std::vector<std::wstring>{L"Brief", L"notiz", L"word", L"zahlen"}));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_search, continuing_goes_down_the_matches_then_starts_again_from_the_top) {
  launcher_run run;
  // "o" is in "Microsoft Word" (row 1) and "Wordpad" (row 2), and in no word of row 0.
  run.write_project(entry_project({{"1", "Rechner", "", "", "", ""},
                                   {"2", "Microsoft Word", "", "", "", ""},
                                   {"3", "Wordpad", "", "", "", ""}}));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  type_term(run, L"o");
  press_button(run, search_start_button);
  ASSERT_EQ(list_selection(main, entry_list), 1);
  ASSERT_TRUE(read_control(main, search_next_button).visible);

  press_button(run, search_next_button);
  EXPECT_EQ(list_selection(main, entry_list), 2);
  EXPECT_EQ(status_text(main), L" Weitere Suche nach \"o\" war erfolgreich.");
  EXPECT_EQ(focused_control(run.process), entry_list);

  press_button(run, search_next_button);
  EXPECT_EQ(status_text(main), L" Weitere Suche war NICHT erfolgreich!");
  EXPECT_FALSE(read_control(main, search_next_button).visible);
  EXPECT_EQ(list_selection(main, entry_list), 2);

  // The next search starts from the first row again.
  press_button(run, search_start_button);
  EXPECT_EQ(list_selection(main, entry_list), 1);
  EXPECT_EQ(status_text(main), hit(L"o"));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_search, after_typing_the_continue_button_only_empties_the_status_line) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  type_term(run, L"Word");
  press_button(run, search_start_button);
  ASSERT_EQ(list_selection(main, entry_list), 1);
  click(control_middle(main, search_box));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == search_box; }));
  type_text(L"p");
  ASSERT_TRUE(wait_for([&] { return read_control(main, search_box).text == L"Wordp"; }));
  settle(run.process);
  EXPECT_EQ(status_text(main), hit(L"Word")) << "a change of the field keeps the status line";
  EXPECT_TRUE(read_control(main, search_next_button).visible);
  press_button(run, search_next_button);
  EXPECT_EQ(status_text(main), L"");
  EXPECT_EQ(list_selection(main, entry_list), 1) << "nothing was searched";
  EXPECT_EQ(focused_control(run.process), entry_list);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_search, ctrl_f_puts_the_caret_after_the_text_and_hiding_empties_the_status_line) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  type_term(run, L"Zither");
  press_button(run, search_start_button);
  ASSERT_EQ(status_text(main), miss(L"Zither"));
  ASSERT_TRUE(bring_window_to_front(main));
  press({VK_CONTROL, 'F'});
  ASSERT_TRUE(wait_for([&] { return !read_control(main, search_box).visible; }));
  settle(run.process);
  EXPECT_EQ(status_text(main), L"");
  const control_state list = read_control(main, entry_list);
  EXPECT_EQ(list.rect.top, 10);
  EXPECT_EQ(list.rect.bottom, 385);
  EXPECT_EQ(menu_item_text(run.process, cmd_toggle_search), L"&Suche Eintrag\tCtrl+F");

  press({VK_CONTROL, 'F'});
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == search_box; }));
  settle(run.process);
  const LRESULT selection = SendMessageW(GetDlgItem(main, search_box), CB_GETEDITSEL, 0, 0);
  EXPECT_EQ(LOWORD(selection), 6) << "caret after the text";
  EXPECT_EQ(HIWORD(selection), 6) << "nothing selected";
  EXPECT_EQ(read_control(main, entry_list).rect.top, 40);
  EXPECT_EQ(read_control(main, entry_list).rect.bottom, 385);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_search, ctrl_f_does_nothing_while_the_entry_editor_is_open) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  send_command(main, 2);
  ASSERT_TRUE(wait_for([&] { return client_size(main).cy > 600; })) << "the entry editor did not open";
  settle(run.process);
  press({VK_CONTROL, 'F'});
  settle(run.process);
  EXPECT_FALSE(read_control(main, search_box).visible);
  send_command(main, cmd_toggle_search);
  settle(run.process);
  EXPECT_FALSE(read_control(main, search_box).visible);
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_search, clearing_the_terms_asks_first) {
  struct row {
    const char* name;
    int answer;
    bool cleared;
  };
  const row rows[] = {{"No keeps everything", IDNO, false}, {"Yes clears field, list and slots", IDYES, true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(three_entry_project("Search_00 = word\r\nSearch_01 = Brief\r\n"));
    ASSERT_TRUE(run.start());
    const HWND main = run.process.main;
    show_bar(run);
    type_term(run, L"notiz");
    send_command(main, cmd_clear_search_terms);
    const HWND box = wait_for_dialog(run.process.info.dwProcessId, L"QOR - Tolvane");
    ASSERT_NE(box, nullptr) << "no question";
    EXPECT_EQ(message_box_text(box), L"Die gespeicherten Suchbegriffe wirklich l\u00F6schen?");
    EXPECT_TRUE(dialog_has_button(box, IDYES));
    EXPECT_TRUE(dialog_has_button(box, IDNO));
    EXPECT_EQ(combo_items(main, search_box).size(), 2u) << "nothing is cleared before the answer";
    press_dialog_button(box, r.answer);
    ASSERT_TRUE(wait_for([&] { return open_dialog(run.process.info.dwProcessId) == nullptr; }));
    settle(run.process);
    EXPECT_EQ(combo_items(main, search_box).size(), r.cleared ? 0u : 2u);
    EXPECT_EQ(read_control(main, search_box).text, r.cleared ? L"" : L"notiz");
    EXPECT_EQ(system_value(run.folder, "Search_00"), r.cleared ? "" : "word");
    EXPECT_EQ(system_value(run.folder, "Search_01"), r.cleared ? "" : "Brief");
    SendMessageW(GetDlgItem(main, search_box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    EXPECT_EQ(run.quit(), 0u);
    if (!r.cleared) continue;
    // The keys stay with empty values, and the next start loads nothing.
    EXPECT_EQ(system_value(run.folder, "Search_00"), "");
    end_launcher(run.process);
  ASSERT_TRUE(start_launcher(run.process, program_file(run.folder), L"QOR - Tolvane"));
    show_bar(run);
    EXPECT_TRUE(combo_items(run.process.main, search_box).empty());
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_search, the_clear_button_after_choosing_a_history_item_keeps_it_at_its_place) {
  launcher_run run;
  run.write_project(three_entry_project("Search_00 = word\r\nSearch_01 = Brief\r\nSearch_02 = notiz\r\n"));
  ASSERT_TRUE(run.start());
  const HWND main = run.process.main;
  show_bar(run);
  // Down arrow in the field chooses the next item of the list, as a user does.
  press({VK_DOWN});
  press({VK_DOWN});
  ASSERT_TRUE(wait_for([&] { return read_control(main, search_box).text == L"notiz"; }));
  settle(run.process);
  EXPECT_EQ(status_text(main), status_hint_start) << "choosing an item does not search";
  press_button(run, search_clear_button);
  EXPECT_EQ(read_control(main, search_box).text, L"");
  EXPECT_EQ(SendMessageW(GetDlgItem(main, search_box), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(combo_items(main, search_box), (std::vector<std::wstring>{L"Brief", L"notiz", L"word"}));
  EXPECT_EQ(focused_control(run.process), search_box);
  EXPECT_FALSE(read_control(main, search_next_button).visible);
  // The field reads as empty: a search now finds nothing and says nothing.
  press_button(run, search_start_button);
  EXPECT_EQ(status_text(main), L"");
  EXPECT_EQ(run.quit(), 0u);
}

// The drop-down list asks the combo box for the same colours; that answer is checked where the
// message is sent by hand, since the list shown under Wine asks no window for its colours.
TEST(launcher_search, the_field_shows_cornsilk) {
  launcher_run run;
  run.write_project(three_entry_project());
  ASSERT_TRUE(run.start());
  show_bar(run);
  settle(run.process);
  RECT field{};
  GetWindowRect(GetWindow(GetDlgItem(run.process.main, search_box), GW_CHILD), &field);
  // Right of the caret, inside the empty edit field.
  const POINT in_field{field.right - 8, (field.top + field.bottom) / 2};
  EXPECT_TRUE(wait_for([&] { return near_colour(screen_colour(in_field), RGB(255, 248, 220)); }, 3000))
      << std::hex << screen_colour(in_field);
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
