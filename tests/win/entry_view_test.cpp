// The entry list and entry view on a main window with the controls they use, over a project file in
// a fresh folder: rows read into both lists, the description and picture views made again for each
// entry, the selected-entry state, the list's events, and saving an entry.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls.h"
#include "entry_list.h"
#include "entry_save.h"
#include "entry_start.h"
#include "entry_state.h"
#include "entry_view.h"
#include "fonts.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "settings_file.h"
#include "../test_files.h"
#include "ui_loop.h"
#include "window_geometry.h"

namespace {

int start_entry_calls = 0;

// A 24-bit bottom-up BMP of one colour.
std::string bmp_bytes(int width, int height) {
  const int stride = (width * 3 + 3) / 4 * 4;
  const int pixels = stride * height;
  std::string b;
  auto u16le = [&](int v) { b.push_back(char(v & 0xFF)); b.push_back(char((v >> 8) & 0xFF)); };
  auto u32le = [&](int v) { u16le(v & 0xFFFF); u16le((v >> 16) & 0xFFFF); };
  b += "BM";
  u32le(54 + pixels);
  u32le(0);
  u32le(54);
  u32le(40);
  u32le(width);
  u32le(height);
  u16le(1);
  u16le(24);
  u32le(0);
  u32le(pixels);
  u32le(2835);
  u32le(2835);
  u32le(0);
  u32le(0);
  b.append(static_cast<std::size_t>(pixels), char(0x40));
  return b;
}

const char project[] =
    "\xEF\xBB\xBF\r\n"
    "[System]\r\nLID = 9\r\n\r\n"
    "[ID]\r\n3 = 3\r\n1 = 1\r\n7 = 4\r\n9 = 9\r\n\r\n"
    "[Progs_Docs_LogName]\r\n1 = Eins\r\n3 = Drei\r\n4 = Vier\r\n\r\n"
    "[Progs_Docs_Discription]\r\n3 = Zeile 1##Zeile 2\r\n4 = kaputt\r\n\r\n"
    "[Progs_Docs_Graphic]\r\n3 = quer.bmp\r\n1 = hoch.bmp\r\n4 = kaputt.bmp\r\n9 = fehlt.bmp\r\n\r\n"
    "[Progs_Docs_PhyName]\r\n3 = prog.exe\r\n\r\n"
    "[Progs_Docs_Parameter]\r\n3 = -x\r\n\r\n"
    "[Progs_Docs_Keywords]\r\n3 = werkzeug\r\n";

std::vector<std::u16string> rows_of(int control) {
  std::vector<std::u16string> rows;
  for (int i = 0; i < rt_control_count_items(control); ++i) rows.push_back(rt_control_get_item_text(control, i));
  return rows;
}

SIZE size_of(int control) {
  RECT r{};
  GetWindowRect(rt_control_handle(control), &r);
  return {r.right - r.left, r.bottom - r.top};
}

bool shown(int control) { return IsWindowVisible(rt_control_handle(control)) != FALSE; }

struct entry_view : ui_test {
  temp_folder dir;
  std::filesystem::path data = dir.path / "Public" / "Data";

  void SetUp() override {
    ui_test::SetUp();
    rt_settings_start();
    std::filesystem::create_directories(data / "System");
    std::filesystem::create_directories(data / "pics");
    write_bytes(data / "pics" / "quer.bmp", bmp_bytes(800, 600));
    write_bytes(data / "pics" / "hoch.bmp", bmp_bytes(300, 400));
    write_bytes(data / "pics" / "kaputt.bmp", "BM not a picture at all");
    launcher_state_init();
    launcher_set_program_dir(u16(dir.path) + u"\\");
    start_entry_calls = 0;
    entry_save = entry_save_state{};
    selected_entry = selected_entry_state{};

    // As at start-up: the main window is opened last, so the controls go into it.
    rt_window_open(window_night_tint, 100, 100, 770, 482, u"", rt_window_hidden);
    HWND main = reinterpret_cast<HWND>(rt_window_open(window_main, 100, 100, 770, 482, u"QOR", 0xCA0000));
    ASSERT_NE(main, nullptr);
    SetForegroundWindow(main);
    rt_font_load(font_standard, u"Arial", 10);
    rt_listbox_control_create(control_entry_list, 10, 10, 270, 375);
    rt_control_set_font(control_entry_list, rt_font_handle(font_standard));
    rt_listbox_control_create(control_entry_id_list, 700, 10, 60, 320);
    rt_control_hide(control_entry_id_list, 1);
    rt_button_control_create_ex(control_start_button, 9, 395, 272, 26, u"START", BS_MULTILINE);
    rt_edit_control_create_ex(control_description_edit, 290, 600, 480, 90, u"", 0x200007);
    rt_edit_control_create_ex(control_description_view, 290, 339, 480, 90, u"", 0x200807);
    rt_image_control_create(control_entry_picture_view, 316, 90, 212, 180, 0);
    rt_control_disable(control_entry_picture_view, 1);
    rt_control_hide(control_entry_picture_view, 1);
    for (int edit : {control_entry_title_edit, control_keywords_edit, control_picture_file_edit,
                     control_target_file_edit, control_parameter_edit})
      rt_edit_control_create(edit, 5, 550, 100, 24, u"");
    rt_text_control_create(control_status_line, 0, 440, 500, 21, u" Bitte");
    ASSERT_EQ(GetAncestor(rt_control_handle(control_entry_list), GA_ROOT), main);
    run_loop(50);
  }
  void TearDown() override {
    rt_settings_end();
    rt_fonts_free_all();
    ui_test::TearDown();
  }
  void write_project(const std::string& bytes) { write_bytes(data / "System" / "QOR.dat", bytes); }
  void show_row(int row) {
    rt_control_set_state(control_entry_list, row);
    show_entry();
  }
};

TEST_F(entry_view, lists_hold_one_row_per_id_line) {
  write_project(project);
  load_entry_lists();
  EXPECT_EQ(rows_of(control_entry_id_list), (std::vector<std::u16string>{u"3", u"1", u"4", u"9"}));
  EXPECT_EQ(rows_of(control_entry_list), (std::vector<std::u16string>{u"Drei", u"Eins", u"Vier", u""}));
  // Loading appends; the two lists stay row for row together.
  load_entry_lists();
  EXPECT_EQ(rt_control_count_items(control_entry_list), 8);
  EXPECT_EQ(rt_control_count_items(control_entry_id_list), 8);
  EXPECT_EQ(rt_control_get_item_text(control_entry_id_list, 6), u"4");
  EXPECT_EQ(rt_control_get_item_text(control_entry_list, 6), u"Vier");
}

TEST_F(entry_view, missing_project_file_leaves_lists_and_views_empty) {
  load_entry_lists();
  EXPECT_EQ(rt_control_count_items(control_entry_list), 0);
  show_entry();
  EXPECT_EQ(selected_entry.selected_row, -1);
  EXPECT_EQ(selected_entry.selected_row_text, u"-1");
  EXPECT_EQ(selected_entry.selected_id, u"");
  EXPECT_FALSE(shown(control_description_view));
  EXPECT_FALSE(shown(control_entry_picture_view));
  EXPECT_FALSE(std::filesystem::exists(data / "System" / "QOR.dat"));
}

TEST_F(entry_view, shows_the_selected_entry_and_keeps_its_state) {
  write_project(project);
  load_entry_lists();
  HWND old_view = rt_control_handle(control_description_view);
  show_row(0);
  EXPECT_EQ(selected_entry.selected_row, 0);
  EXPECT_EQ(selected_entry.selected_row_text, u"0");
  EXPECT_EQ(selected_entry.selected_row_title, u"Drei");
  EXPECT_EQ(selected_entry.selected_id, u"3");
  EXPECT_EQ(rt_control_get_state(control_entry_id_list), 0);
  EXPECT_EQ(selected_entry.entry_description, u"Zeile 1\r\nZeile 2");
  EXPECT_EQ(selected_entry.entry_picture_file, u"quer.bmp");
  EXPECT_EQ(selected_entry.entry_target_file, u"prog.exe");
  EXPECT_EQ(selected_entry.entry_parameter, u"-x");
  EXPECT_EQ(selected_entry.entry_keywords, u"werkzeug");
  EXPECT_EQ(selected_entry.entry_target_rel, u"Public\\Data\\progs&docs\\prog.exe");

  // The description view is a new control with the text and font 5.
  EXPECT_NE(rt_control_handle(control_description_view), old_view);
  EXPECT_TRUE(shown(control_description_view));
  EXPECT_EQ(rt_control_get_text(control_description_view), u"Zeile 1\r\nZeile 2");
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(SendMessageW(rt_control_handle(control_description_view), WM_GETFONT, 0, 0)),
            rt_font_handle(font_standard));
  const SIZE view = size_of(control_description_view);
  EXPECT_EQ(view.cx, 480);
  EXPECT_EQ(view.cy, 90);

  // 800 x 600 fitted into 212 x 180.
  EXPECT_TRUE(shown(control_entry_picture_view));
  SIZE picture = size_of(control_entry_picture_view);
  EXPECT_EQ(picture.cx, 212);
  EXPECT_EQ(picture.cy, 159);
  EXPECT_EQ(GetFocus(), rt_control_handle(control_entry_list));

  // An upright picture turns the box upright; no description hides the view.
  show_row(1);
  EXPECT_EQ(selected_entry.selected_id, u"1");
  EXPECT_FALSE(shown(control_description_view));
  picture = size_of(control_entry_picture_view);
  EXPECT_TRUE(shown(control_entry_picture_view));
  EXPECT_EQ(picture.cx, 159);
  EXPECT_EQ(picture.cy, 212);
}

TEST_F(entry_view, pictures_that_are_missing_or_broken) {
  write_project(project);
  load_entry_lists();
  show_row(0);
  ASSERT_TRUE(shown(control_entry_picture_view));
  // The id of row 2 is 4: a file that is no picture gives an empty view at the box's size.
  show_row(2);
  EXPECT_EQ(selected_entry.selected_id, u"4");
  EXPECT_TRUE(shown(control_entry_picture_view));
  const SIZE empty = size_of(control_entry_picture_view);
  EXPECT_EQ(empty.cx, 212);
  EXPECT_EQ(empty.cy, 180);
  // A file that is not there hides the view; so does an entry without a picture file.
  show_row(3);
  EXPECT_FALSE(shown(control_entry_picture_view));
  write_project("[ID]\r\n5 = 5\r\n[Progs_Docs_LogName]\r\n5 = Ohne\r\n");
  rt_control_clear_items(control_entry_list);
  rt_control_clear_items(control_entry_id_list);
  load_entry_lists();
  show_row(0);
  EXPECT_EQ(selected_entry.entry_picture_rel, u"Public\\Data\\pics\\");
  EXPECT_FALSE(shown(control_entry_picture_view));
  EXPECT_FALSE(shown(control_description_view));
}

TEST_F(entry_view, list_events_clear_the_status_line) {
  write_project(project);
  load_entry_lists();
  rt_control_set_state(control_entry_list, 1);
  entry_list_event(0);
  EXPECT_EQ(rt_control_get_text(control_status_line), u"");
  EXPECT_EQ(selected_entry.selected_id, u"1");

  rt_control_set_text(control_status_line, u" x");
  entry_list_event(2);
  EXPECT_EQ(rt_control_get_text(control_status_line), u"");
  EXPECT_EQ(start_entry_calls, 1);

  rt_control_set_text(control_status_line, u" x");
  entry_list_event(14002);  // the start of a drag
  EXPECT_EQ(rt_control_get_text(control_status_line), u" x");
  EXPECT_EQ(start_entry_calls, 1);
}

TEST_F(entry_view, save_writes_the_editor_fields_and_selects_the_row_again) {
  write_project(project);
  load_entry_lists();
  show_row(1);
  rt_window_resize(window_main, rt_keep, rt_keep, rt_keep, 720);
  rt_control_disable(control_entry_list, 1);
  rt_control_disable(control_start_button, 1);
  rt_control_set_text(control_entry_title_edit, u"Eins neu");
  rt_control_set_text(control_description_edit, u"oben\r\nunten");
  rt_control_set_text(control_picture_file_edit, u"quer.bmp");
  rt_control_set_text(control_target_file_edit, u"a.exe");
  rt_control_set_text(control_parameter_edit, u"-p");
  rt_control_set_text(control_keywords_edit, u"k");
  save_entry();

  EXPECT_EQ(rows_of(control_entry_list), (std::vector<std::u16string>{u"Drei", u"Eins neu", u"Vier", u""}));
  EXPECT_EQ(rt_control_count_items(control_entry_id_list), 4);
  EXPECT_EQ(rt_control_get_state(control_entry_list), 1);
  EXPECT_EQ(selected_entry.selected_id, u"1");
  EXPECT_EQ(selected_entry.entry_description, u"oben\r\nunten");
  EXPECT_TRUE(shown(control_description_view));
  EXPECT_EQ(size_of(control_entry_picture_view).cx, 212);
  const std::string text = read_bytes(data / "System" / "QOR.dat");
  EXPECT_NE(text.find("1 = oben##unten\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Progs_Docs_Keywords]\r\n3 = werkzeug\r\n1 = k\r\n"), std::string::npos);

  RECT client{};
  GetClientRect(rt_window_handle(window_main), &client);
  EXPECT_EQ(client.bottom, geometry.main_height_full - geometry.editor_panel_height);
  EXPECT_TRUE(IsWindowEnabled(rt_control_handle(control_entry_list)));
  EXPECT_TRUE(IsWindowEnabled(rt_control_handle(control_start_button)));

  // A cut writes six empty values, whatever the fields hold, once.
  entry_save.cut_pending = 1;
  save_entry();
  EXPECT_EQ(entry_save.cut_pending, 0);
  EXPECT_EQ(rt_control_get_item_text(control_entry_list, 1), u"");
  EXPECT_EQ(rt_control_get_item_text(control_entry_id_list, 1), u"1");
  EXPECT_FALSE(shown(control_description_view));
  EXPECT_FALSE(shown(control_entry_picture_view));
}

// The lists after a save always show what the file holds, whether the save changed one title, the
// file was changed outside meanwhile (titles of other rows, the ids, the file gone), or the lists
// were filled another way in between.
TEST_F(entry_view, the_lists_after_a_save_are_the_file_s_rows) {
  const std::string base =
      "\xEF\xBB\xBF\r\n[ID]\r\n1 = 1\r\n2 = 2\r\n3 = 3\r\n\r\n"
      "[Progs_Docs_LogName]\r\n1 = Eins\r\n2 = Zwei\r\n3 = Drei\r\n";
  struct step {
    const char* name;
    std::string outside;  // written before the save; empty: the file as the last save left it
    bool reload_first;    // the lists filled again by load_entry_lists before the save
    std::vector<std::u16string> titles;
    std::vector<std::u16string> ids;
  };
  const step steps[] = {
      {"the saved row only", "", false, {u"Eins", u"neu", u"Drei"}, {u"1", u"2", u"3"}},
      {"saved again", "", false, {u"Eins", u"neu", u"Drei"}, {u"1", u"2", u"3"}},
      {"another title changed outside",
       "\xEF\xBB\xBF\r\n[ID]\r\n1 = 1\r\n2 = 2\r\n3 = 3\r\n\r\n[Progs_Docs_LogName]\r\n1 = Anders\r\n2 = x\r\n3 = Drei\r\n",
       false,
       {u"Anders", u"neu", u"Drei"},
       {u"1", u"2", u"3"}},
      {"the ids changed outside",
       "\xEF\xBB\xBF\r\n[ID]\r\n3 = 3\r\n2 = 2\r\n\r\n[Progs_Docs_LogName]\r\n2 = x\r\n3 = Drei\r\n",
       false,
       {u"Drei", u"neu"},
       {u"3", u"2"}},
      {"filled another way in between", "", true, {u"Drei", u"neu"}, {u"3", u"2"}},
  };
  write_project(base);
  load_entry_lists();
  for (const step& st : steps) {
    SCOPED_TRACE(st.name);
    if (!st.outside.empty()) write_project(st.outside);
    if (st.reload_first) {
      rt_control_clear_items(control_entry_list);
      rt_control_clear_items(control_entry_id_list);
      load_entry_lists();
      rt_control_set_item_text(control_entry_list, 0, u"nicht aus der Datei");
    }
    const int row = 1;
    show_row(row);
    rt_control_set_text(control_entry_title_edit, u"neu");
    ASSERT_EQ(save_entry(), 1);
    EXPECT_EQ(rows_of(control_entry_list), st.titles);
    EXPECT_EQ(rows_of(control_entry_id_list), st.ids);
    EXPECT_EQ(rt_control_get_state(control_entry_list), row);
  }
}

// A save that cannot be written changes nothing but the status line: the lists, the selection and
// the fields keep what they show, and a pending cut is not carried over to the next save.
TEST_F(entry_view, a_save_that_cannot_be_written_changes_nothing) {
  write_project(project);
  load_entry_lists();
  show_row(1);
  const std::string before = read_bytes(data / "System" / "QOR.dat");
  const std::wstring file = (data / "System" / "QOR.dat").wstring();
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  rt_control_set_text(control_entry_title_edit, u"Eins neu");
  for (int cut : {0, 1}) {
    SCOPED_TRACE(cut);
    entry_save.cut_pending = cut;
    EXPECT_EQ(save_entry(), 0);
    EXPECT_EQ(entry_save.cut_pending, 0);
    EXPECT_EQ(rt_control_get_text(control_status_line), status_not_saved);
    EXPECT_EQ(rows_of(control_entry_list), (std::vector<std::u16string>{u"Drei", u"Eins", u"Vier", u""}));
    EXPECT_EQ(rt_control_get_state(control_entry_list), 1);
    EXPECT_EQ(rt_control_get_text(control_entry_title_edit), u"Eins neu");
  }
  CloseHandle(held);
  EXPECT_EQ(read_bytes(data / "System" / "QOR.dat"), before);
  EXPECT_EQ(save_entry(), 1);
  EXPECT_EQ(rt_control_get_item_text(control_entry_list, 1), u"Eins neu");
}

}  // namespace

void start_entry() { ++start_entry_calls; }
