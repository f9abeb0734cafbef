#include <gtest/gtest.h>

#include "paths.h"

namespace {

TEST(paths, dir_and_file_parts) {
  struct path_case { std::u16string path, dir, file; };
  const path_case cases[] = {
      {u"C:\\QOR\\QOR.exe", u"C:\\QOR\\", u"QOR.exe"},
      {u"C:/a/b.txt", u"C:/a/", u"b.txt"},
      {u"name.txt", u"", u"name.txt"},
      {u"", u"", u""},
      {u"\"C:\\Program Files\\x.exe\"", u"C:\\Program Files\\", u"x.exe"},
      {u"C:\\a\\b|c\\d", u"C:\\a\\", u"d"},
      {u"C:\\a\\", u"C:\\a\\", u""},
      {u"\\\\server\\share\\f", u"\\\\server\\share\\", u"f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt_path_dir_part(c.path), c.dir);
    EXPECT_EQ(rt_path_file_part(c.path), c.file);
  }
}

}  // namespace
