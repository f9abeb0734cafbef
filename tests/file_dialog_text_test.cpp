#include <gtest/gtest.h>

#include "file_dialog_text.h"

namespace {

using namespace std::string_literals;

TEST(file_dialog_text, filter_pairs_become_the_windows_list) {
  struct filter_case { std::u16string filter, list; std::size_t pairs; };
  const filter_case cases[] = {
      {u"Bilder|*.png;*.jpg|Alle Dateien|*.*", u"Bilder\0*.png;*.jpg\0Alle Dateien\0*.*\0\0"s, 2},
      {u"Text|*.txt", u"Text\0*.txt\0\0"s, 1},
      {u"Text|*.txt|", u"Text\0*.txt\0\0"s, 1},      // a bar at the end adds no pair
      {u"Text|*.txt|Rest", u"Text\0*.txt\0\0"s, 1},  // nor a description without patterns
      {u"Text", u""s, 0},
      {u"", u""s, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file_dialog_filter(c.filter), c.list);
    EXPECT_EQ(file_dialog_filter_count(c.filter), c.pairs);
  }
}

TEST(file_dialog_text, default_path_gives_folder_and_valid_name) {
  struct split_case { std::u16string path, folder, name; };
  const split_case cases[] = {
      {u"C:\\QOR\\Public\\Data\\pics\\Bild.png", u"C:\\QOR\\Public\\Data\\pics", u"Bild.png"},
      {u"C:\\QOR\\Public\\Data\\pics\\*.png", u"C:\\QOR\\Public\\Data\\pics", u""},
      {u"C:\\QOR\\Public\\Data\\", u"C:\\QOR\\Public\\Data", u""},
      {u"C:\\Bild.png", u"C:\\", u"Bild.png"},  // the root, not drive C's current folder
      {u"Bild.png", u"", u"Bild.png"},
      {u"C:/a/Bild.png", u"", u""},              // only a backslash splits; the rest is no name
      {u"\\\\server\\share\\x.txt", u"\\\\server\\share", u"x.txt"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    const file_dialog_start start = file_dialog_split(c.path);
    EXPECT_EQ(start.folder, c.folder);
    EXPECT_EQ(start.name, c.name);
  }
}

TEST(file_dialog_text, valid_file_names) {
  for (const std::u16string name : {u"a.txt", u"Übersicht 2024.pdf", u"x"}) EXPECT_TRUE(is_valid_file_name(name));
  const std::u16string invalid[] = {u"", u"*.png", u"a?.txt", u"a\"b", u"a/b", u"a\\b", u"c:", u"a<b", u"a>b", u"a|b",
                                    u"a\tb", u"a\u001Fb", u"a\0b"s};
  for (const auto& name : invalid) EXPECT_FALSE(is_valid_file_name(name));
}

}  // namespace
