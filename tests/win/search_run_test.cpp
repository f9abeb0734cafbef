// The search over a main window's entry list: first hit, continuation, history, status texts and
// the clear button, with the keywords from a project file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls.h"
#include "fonts.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "search_bar.h"
#include "search_run.h"
#include "settings_file.h"
#include "text.h"
#include "../test_files.h"
#include "ui_loop.h"

namespace {

struct entry_row {
  std::u16string title;
  std::u16string keywords;
};

std::string utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::vector<std::u16string> history_rows() {
  std::vector<std::u16string> rows;
  for (int row = 0; row < rt_control_count_items(control_search_box); ++row)
    rows.push_back(rt_control_get_item_text(control_search_box, row));
  return rows;
}

bool shown(int control) { return IsWindowVisible(rt_control_handle(control)) != 0; }
int top_row() { return static_cast<int>(SendMessageW(rt_control_handle(control_entry_list), LB_GETTOPINDEX, 0, 0)); }
std::u16string status_text() { return rt_control_get_text(control_status_line); }

// The main window with the entry list, the hidden id list, the status line and the search bar
// shown; rows 0 to 3 are the entries below, then filler rows up to 40 so that the list scrolls.
struct search_run : ui_test {
  temp_folder dir;
  HWND window = nullptr;
  const std::vector<entry_row> entries{{u"Microsoft Word", u"office text"},
                                       {u"Notepad", u"editor plus"},
                                       {u"Word Viewer", u""},
                                       {u"Rechner", u"calc"}};
  static constexpr int row_count = 40;

  void SetUp() override {
    ui_test::SetUp();
    launcher_state_init();
    launcher_set_program_dir(u16(dir.path) + u"\\");
    std::filesystem::create_directories(dir.path / "Public" / "Data" / "System");
    write_project();
    rt_settings_start();
    rt_font_load(font_standard, u"Arial", 10);
    window = reinterpret_cast<HWND>(rt_window_open(window_main, 100, 100, 800, 482, u"QOR", 0xCA0000));
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
    rt_listbox_control_create(control_entry_id_list, 700, 10, 60, 320);
    rt_control_hide(control_entry_id_list, 1);
    for (int row = 0; row < row_count; ++row) {
      const std::u16string title =
          row < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(row)].title
                                                 : u"Eintrag " + rt_str_from_int(row);
      rt_control_add_item(control_entry_list, -1, title);
      rt_control_add_item(control_entry_id_list, -1, rt_str_from_int(row + 1));
    }
    rt_text_control_create(control_status_line, 0, 440, 500, 21, u" alt");
    build_search_bar();
    flags.search_from_start = 1;
    show_search_bar();
    search = search_state{};
    run_loop(50);
  }
  void TearDown() override {
    rt_settings_end();
    ui_test::TearDown();
    rt_fonts_free_all();
  }
  void write_project() {
    std::string ids = "[ID]\r\n", titles = "\r\n[Progs_Docs_LogName]\r\n", keywords = "\r\n[Progs_Docs_Keywords]\r\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string id = std::to_string(i + 1);
      ids += id + " = " + id + "\r\n";
      titles += id + " = " + utf8(entries[i].title) + "\r\n";
      keywords += id + " = " + utf8(entries[i].keywords) + "\r\n";
    }
    write_bytes(std::filesystem::path(std::u16string(program.project_file.begin(), program.project_file.end())),
                "\xEF\xBB\xBF\r\n" + ids + titles + keywords);
  }
  void search_for(const std::u16string& term) {
    rt_control_set_text(control_search_box, term);
    search_entries();
  }
};

TEST_F(search_run, the_first_row_from_the_top_is_selected_scrolled_and_shown) {
  struct hit_case {
    const char* name;
    std::u16string term;
    int row;
  };
  const hit_case cases[] = {
      {"title, other case", u"WORD", 0},
      {"keywords only", u"Editor", 1},
      {"from the title into the keywords", u"padedi", 1},
      {"a filler row, scrolled to the top", u"Eintrag 12", 12},
      {"the last rows: as far as the list scrolls", u"Eintrag 39", 39},
  };
  for (const hit_case& c : cases) {
    SCOPED_TRACE(c.name);
    rt_control_hide(control_search_next_button, 1);
    search_for(c.term);
    EXPECT_EQ(rt_control_get_state(control_entry_list), c.row);
    EXPECT_EQ(rt_control_get_state(control_entry_id_list), c.row);  // shown: the id list follows
    EXPECT_EQ(search.search_last_hit, c.row);
    EXPECT_EQ(flags.search_from_start, 0);
    EXPECT_TRUE(shown(control_search_next_button));
    EXPECT_EQ(status_text(), u" Suche nach \"" + c.term + u"\" war erfolgreich.");
    EXPECT_EQ(history_rows().front(), c.term);
    if (c.row < 20) {
      EXPECT_EQ(top_row(), c.row);
    }
  }
  // The last row's hit leaves the list scrolled to its end.
  RECT client{};
  GetClientRect(rt_control_handle(control_entry_list), &client);
  const auto item_height = static_cast<int>(SendMessageW(rt_control_handle(control_entry_list), LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(item_height, 0);
  EXPECT_EQ(top_row(), row_count - client.bottom / item_height);
}

TEST_F(search_run, a_miss_records_nothing_and_shortens_a_long_term) {
  search_for(u"WORD");  // a hit first: the continue button is shown
  const std::vector<std::u16string> before = history_rows();
  const std::u16string forty(40, u'q');
  for (const std::u16string& term : {forty, forty + u"r"}) {
    search_for(term);
    EXPECT_EQ(search.search_last_hit, -1);
    EXPECT_EQ(flags.search_from_start, 1);
    EXPECT_EQ(history_rows(), before);
    EXPECT_TRUE(shown(control_search_next_button));
  }
  EXPECT_EQ(status_text(), u" Suche nach \"" + forty + u"...\" war NICHT erfolgreich!");
  search_for(u"");
  EXPECT_EQ(status_text(), u"");
  EXPECT_TRUE(shown(control_search_next_button));
}

TEST_F(search_run, the_history_keeps_exact_terms_and_holds_twenty) {
  search_for(u"Word");
  search_for(u"Notepad");
  search_for(u"Word");  // exactly there: stays where it is
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"Notepad", u"Word"}));
  search_for(u"word");  // other case: a new term
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"word", u"Notepad", u"Word"}));
  for (int i = 0; i < 25; ++i) search_for(u"Eintrag " + rt_str_from_int(10 + i));
  const std::vector<std::u16string> rows = history_rows();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows.front(), u"Eintrag 34");
  EXPECT_EQ(rows.back(), u"Eintrag 15");
}

TEST_F(search_run, continuing_goes_down_to_the_counted_end_then_starts_over) {
  search_for(u"word");
  ASSERT_EQ(search.search_last_hit, 0);
  rt_control_focus(control_search_box);
  continue_search();
  EXPECT_EQ(rt_control_get_state(control_entry_list), 2);
  EXPECT_EQ(status_text(), u" Weitere Suche nach \"word\" war erfolgreich.");
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
  continue_search();
  EXPECT_EQ(status_text(), u" Weitere Suche war NICHT erfolgreich!");
  EXPECT_FALSE(shown(control_search_next_button));
  EXPECT_EQ(flags.search_from_start, 1);
  EXPECT_EQ(rt_control_get_state(control_entry_list), 2);
  EXPECT_EQ(search.search_last_hit, 0);  // continuing never moves it
  continue_search();
  EXPECT_EQ(status_text(), u"");
  // The next search starts from the top again.
  search_for(u"word");
  EXPECT_EQ(rt_control_get_state(control_entry_list), 0);
}

TEST_F(search_run, continuing_reads_the_field_as_it_is_now) {
  search_for(u"Word");
  rt_control_set_text(control_search_box, u"Eintrag 3");  // changed by the program: no change event
  continue_search();
  EXPECT_EQ(rt_control_get_state(control_entry_list), 30);
  EXPECT_EQ(status_text(), u" Weitere Suche nach \"Word\" war erfolgreich.");
  // A change by the user leaves nothing to continue.
  search_field_changed();
  rt_control_focus(control_search_box);
  continue_search();
  EXPECT_EQ(status_text(), u"");
  EXPECT_EQ(rt_control_get_state(control_entry_list), 30);
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));
  EXPECT_TRUE(shown(control_search_next_button));
}

TEST_F(search_run, rows_deleted_after_the_hit_end_the_continuation) {
  search_for(u"Eintrag 39");
  ASSERT_EQ(search.search_last_hit, 39);
  rt_control_remove_item(control_entry_list, 39);
  rt_control_remove_item(control_entry_id_list, 39);
  continue_search();
  EXPECT_EQ(status_text(), u" Weitere Suche war NICHT erfolgreich!");

  // Rows 30 to 38 match; the count is taken at the first click, and rows deleted later never match.
  search_for(u"Eintrag 3");
  continue_search();
  EXPECT_EQ(rt_control_get_state(control_entry_list), 31);
  for (int row : {38, 37}) {
    rt_control_remove_item(control_entry_list, row);
    rt_control_remove_item(control_entry_id_list, row);
  }
  for (int row = 32; row <= 36; ++row) {
    continue_search();
    EXPECT_EQ(rt_control_get_state(control_entry_list), row);
  }
  continue_search();
  EXPECT_EQ(status_text(), u" Weitere Suche war NICHT erfolgreich!");
  EXPECT_EQ(search.continue_row, 39);
}

TEST_F(search_run, the_clear_button_keeps_a_chosen_history_item_at_its_place) {
  search_for(u"Notepad");
  search_for(u"Rechner");
  ASSERT_EQ(history_rows(), (std::vector<std::u16string>{u"Rechner", u"Notepad"}));
  rt_control_set_state(control_search_box, 1);
  ASSERT_EQ(rt_control_get_text(control_search_box), u"Notepad");
  clear_search_field();
  EXPECT_EQ(rt_control_get_text(control_search_box), u"");
  EXPECT_EQ(rt_control_get_state(control_search_box), -1);
  EXPECT_EQ(history_rows(), (std::vector<std::u16string>{u"Rechner", u"Notepad"}));
  EXPECT_FALSE(shown(control_search_next_button));
  EXPECT_EQ(flags.search_from_start, 1);
  EXPECT_EQ(status_text(), u"");
  HWND focus = GetFocus();
  EXPECT_TRUE(focus == rt_control_handle(control_search_box) ||
              GetParent(focus) == rt_control_handle(control_search_box));
  // An empty field now searches nothing.
  search_entries();
  EXPECT_EQ(search.search_last_hit, -1);
}

}  // namespace
