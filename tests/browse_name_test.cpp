// The field text a browse button makes of the chosen path: the part of the chosen folder below the
// button's marker folder, then the file name.
#include <gtest/gtest.h>

#include <string>

#include "browse_name.h"

namespace {

struct browse_case {
  const char* name;
  std::u16string chosen;
  const char16_t* marker;
  std::u16string expected;
};

TEST(browse_name, the_folder_below_the_marker_then_the_file_name) {
  const std::u16string deep(250, u'x');
  const browse_case cases[] = {
      {"a sub folder of progs&docs", u"C:\\QOR\\Public\\Data\\progs&docs\\Tools\\app.exe", browse_marker_programs,
       u"Tools\\app.exe"},
      {"directly in progs&docs", u"C:\\QOR\\Public\\Data\\progs&docs\\app.exe", browse_marker_programs, u"app.exe"},
      {"another drive without the marker", u"E:\\Programme\\app.exe", browse_marker_programs, u"app.exe"},
      {"the marker in other case", u"C:\\QOR\\PROGS&DOCS\\x\\app.exe", browse_marker_programs, u"x\\app.exe"},
      {"two occurrences: the first counts", u"D:\\progs&docs\\old\\Public\\Data\\progs&docs\\x\\app.exe",
       browse_marker_programs, u"old\\Public\\Data\\progs&docs\\x\\app.exe"},
      {"the picture marker at the end of a longer folder name", u"D:\\mypics\\2020\\a.png", browse_marker_pictures,
       u"2020\\a.png"},
      {"a picture directly in pics", u"C:\\QOR\\Public\\Data\\pics\\a.png", browse_marker_pictures, u"a.png"},
      {"a slash between the folders", u"C:/QOR/Public/Data/pics\\fotos/a.png", browse_marker_pictures, u"fotos/a.png"},
      {"the marker needs its backslash: a slash after it is no match", u"C:\\QOR\\pics/a.png", browse_marker_pictures,
       u"a.png"},
      {"folders with umlauts, the marker in capitals", u"C:\\\u00C4RGER\\PICS\\\u00DCber\\b.jpg", browse_marker_pictures,
       u"\u00DCber\\b.jpg"},
      {"a relative folder of 200 units is kept whole",
       u"C:\\pics\\" + deep.substr(0, 199) + u"\\f.png", browse_marker_pictures, deep.substr(0, 199) + u"\\f.png"},
      {"a longer one is cut to its first 200", u"C:\\pics\\" + deep + u"\\f.png", browse_marker_pictures,
       deep.substr(0, 200) + u"f.png"},
      {"no folder at all", u"a.png", browse_marker_pictures, u"a.png"},
      {"nothing chosen", u"", browse_marker_pictures, u""},
  };
  for (const browse_case& c : cases) {
    EXPECT_EQ(browse_field_text(c.chosen, c.marker), c.expected) << c.name;
  }
}

}  // namespace
