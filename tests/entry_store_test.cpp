#include <gtest/gtest.h>

#include "entry_state.h"
#include "entry_store.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

struct entry_store : ::testing::Test {
  temp_folder dir;
  std::filesystem::path file = dir / "QOR.dat";
  void SetUp() override { rt_settings_start(); }
  void TearDown() override { rt_settings_end(); }
};

TEST_F(entry_store, missing_file_gives_no_rows_and_is_not_created) {
  const entry_rows rows = read_entry_rows(u16(file));
  EXPECT_EQ(rows.file_found, 0);
  EXPECT_TRUE(rows.ids.empty());
  EXPECT_TRUE(rows.titles.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(entry_store, rows_follow_the_id_lines) {
  struct rows_case {
    const char* name;
    std::string file;
    std::vector<std::u16string> ids, titles;
  };
  const std::string titles = "[Progs_Docs_LogName]\n1 = Eins\n2 = Zwei\n5 = F\xC3\xBC" "nf\n";
  const rows_case cases[] = {
      {"no [ID] group", titles, {}, {}},
      {"empty [ID] group", "[ID]\n" + titles, {}, {}},
      {"order of [ID], not of the titles", "\xEF\xBB\xBF[ID]\n5 = 5\n1 = 1\n2 = 2\n" + titles,
       {u"5", u"1", u"2"}, {u"F\u00fcnf", u"Eins", u"Zwei"}},
      {"the value is the id, not the key", "[ID]\n1 = 2\n" + titles, {u"2"}, {u"Zwei"}},
      {"an id twice gives two rows", "[ID]\n1 = 1\n3 = 1\n" + titles, {u"1", u"1"}, {u"Eins", u"Eins"}},
      {"an id without a title gives an empty row", "[ID]\n9 = 9\n2 = 2\n" + titles, {u"9", u"2"}, {u"", u"Zwei"}},
      {"group names without regard to case; comments skipped", "[id]\n;x\n2 = 2\n[progs_docs_logname]\n2 = Zwei\n",
       {u"2"}, {u"Zwei"}},
      {"no titles group at all", "[ID]\n1 = 1\n", {u"1"}, {u""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, c.file);
    const entry_rows rows = read_entry_rows(u16(file));
    EXPECT_EQ(rows.file_found, 1);
    EXPECT_EQ(rows.ids, c.ids);
    EXPECT_EQ(rows.titles, c.titles);
    EXPECT_EQ(read_bytes(file), c.file);  // reading writes nothing
  }
}

TEST_F(entry_store, details_are_read_under_the_id_without_the_title) {
  const std::string bytes =
      "[Progs_Docs_LogName]\n7 = Titel\n"
      "[Progs_Docs_Discription]\n7 = Zeile 1##Zeile 2###x\n"
      "[Progs_Docs_Graphic]\n7 = bild.png\n"
      "[Progs_Docs_PhyName]\n7 = tools\\prog.exe\n"
      "[Progs_Docs_Parameter]\n7 = -a \"b c\"\n"
      "[Progs_Docs_Keywords]\n7 = \t werkzeug  \n";
  write_bytes(file, bytes);
  const entry_record r = read_entry_details(u16(file), u"7");
  EXPECT_EQ(r.title, u"");
  EXPECT_EQ(r.description, u"Zeile 1\r\nZeile 2\r\n#x");
  EXPECT_EQ(r.picture_file, u"bild.png");
  EXPECT_EQ(r.target_file, u"tools\\prog.exe");
  EXPECT_EQ(r.parameter, u"-a \"b c\"");
  EXPECT_EQ(r.keywords, u"werkzeug");
  EXPECT_EQ(read_bytes(file), bytes);

  const entry_record none = read_entry_details(u16(file), u"8");
  EXPECT_EQ(none.description, u"");
  EXPECT_EQ(none.picture_file, u"");
  EXPECT_EQ(none.keywords, u"");
}

TEST_F(entry_store, writing_adds_missing_groups_in_the_order_written) {
  write_bytes(file, "[System]\nLID = 3\n[Progs_Docs_Graphic]\n3 = alt.png\n2 = zwei.png\n");
  const entry_record r{u"Neu", u"a\r\nb\nc", u"neu.png", u"x.exe", u"-p", u"k w"};
  write_entry_record(u16(file), u"3", r);
  EXPECT_EQ(read_bytes(file),
            "\xEF\xBB\xBF\r\n"
            "[System]\r\nLID = 3\r\n\r\n"
            "[Progs_Docs_Graphic]\r\n3 = neu.png\r\n2 = zwei.png\r\n\r\n"
            "[Progs_Docs_LogName]\r\n3 = Neu\r\n\r\n"
            "[Progs_Docs_Discription]\r\n3 = a##b##c\r\n\r\n"
            "[Progs_Docs_PhyName]\r\n3 = x.exe\r\n\r\n"
            "[Progs_Docs_Keywords]\r\n3 = k w\r\n\r\n"
            "[Progs_Docs_Parameter]\r\n3 = -p\r\n");
  const entry_record back = read_entry_details(u16(file), u"3");
  EXPECT_EQ(back.description, u"a\r\nb\r\nc");
}

TEST_F(entry_store, a_cut_writes_six_empty_values) {
  write_bytes(file, "[ID]\n4 = 4\n[Progs_Docs_LogName]\n4 = Weg\n[Progs_Docs_Keywords]\n4 = k\n");
  write_entry_record(u16(file), u"4", entry_record{});
  EXPECT_EQ(read_entry_rows(u16(file)).titles, std::vector<std::u16string>{u""});
  const std::string text = read_bytes(file);
  for (const char* group : {"LogName", "Discription", "Graphic", "PhyName", "Keywords", "Parameter"}) {
    SCOPED_TRACE(group);
    EXPECT_NE(text.find(std::string("[Progs_Docs_") + group + "]\r\n4 = \r\n"), std::string::npos);
  }
}

TEST_F(entry_store, missing_file_is_created_by_the_first_save) {
  write_entry_record(u16(file), u"1", entry_record{u"T", u"", u"", u"", u"", u""});
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(read_entry_details(u16(file), u"1").description, u"");
}

TEST_F(entry_store, selected_entry_reads_its_texts_and_paths) {
  write_bytes(file, "[Progs_Docs_Graphic]\n2 = sub\\b.jpg\n[Progs_Docs_PhyName]\n2 = p.pdf\n"
                    "[Progs_Docs_Discription]\n2 = x##y\n");
  selected_entry_state s;
  select_entry_row(s, 1, u"Zwei", u"2");
  EXPECT_EQ(s.selected_row, 1);
  EXPECT_EQ(s.selected_row_text, u"1");
  read_selected_entry(s, u16(file), u"Public\\Data\\");
  EXPECT_EQ(s.selected_row_title, u"Zwei");
  EXPECT_EQ(s.entry_description, u"x\r\ny");
  EXPECT_EQ(s.pics_dir_rel, u"Public\\Data\\pics\\");
  EXPECT_EQ(s.entry_picture_rel, u"Public\\Data\\pics\\sub\\b.jpg");
  EXPECT_EQ(s.progs_dir_rel, u"Public\\Data\\progs&docs\\");
  EXPECT_EQ(s.entry_target_rel, u"Public\\Data\\progs&docs\\p.pdf");

  // No row: the empty id, which names nothing; the picture path is then the folder itself.
  select_entry_row(s, -1, u"", u"");
  EXPECT_EQ(s.selected_row_text, u"-1");
  read_selected_entry(s, u16(file), u"Public\\Data\\");
  EXPECT_EQ(s.entry_description, u"");
  EXPECT_EQ(s.entry_picture_rel, u"Public\\Data\\pics\\");
  EXPECT_EQ(s.entry_target_rel, u"Public\\Data\\progs&docs\\");
}

}  // namespace
