// What the administrator check writes, passes on and looks for.
#include <gtest/gtest.h>

#include "admin_check_text.h"
#include "utf.h"

namespace {

TEST(admin_check_text, the_batch_file_and_its_start) {
  EXPECT_EQ(utf16_to_utf8(admin_bat_text), "@echo off\r\nnet user %1 %2\r\n");
  EXPECT_EQ(utf16_to_utf8(admin_bat_text).size(), 27u);
  const admin_check_files in_temp = admin_check_files_in(u"C:\\Users\\anna\\AppData\\Local\\Temp");
  EXPECT_EQ(in_temp.bat, u"C:\\Users\\anna\\AppData\\Local\\Temp\\AdminCheck.bat");
  EXPECT_EQ(in_temp.dat, u"C:\\Users\\anna\\AppData\\Local\\Temp\\AdminCheck.dat");
  // Without TEMP: the root folder of the current drive.
  EXPECT_EQ(admin_check_files_in(u"").bat, u"\\AdminCheck.bat");
  EXPECT_EQ(admin_check_files_in(u"").dat, u"\\AdminCheck.dat");
  EXPECT_EQ(admin_check_parameters(u"Anna B", u"C:\\T\\AdminCheck.dat"), u"\"Anna B\" > \"C:\\T\\AdminCheck.dat\"");
}

TEST(admin_check_text, texts_that_may_go_into_the_command_line) {
  const struct {
    const char16_t* text;
    bool safe;
  } cases[] = {
      {u"anna", true},
      {u"Anna & Bert (Büro)", true},  // inside the quotation marks these are plain characters
      {u"C:\\Users\\anna\\AppData\\Local\\Temp", true},
      {u"", true},  // an empty TEMP is the root folder; an empty user name is refused on its own
      {u"an\"na", false},
      {u"%USERNAME%", false},
      {u"100%", false},
      {u"anna\r\nadmin", false},
      {u"an\tna", false},
      {u"anna\x1b", false},
      {u"anna\x7f", false},
      {u"anna\x85", false},  // the C1 line break
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf16_to_utf8(c.text));
    EXPECT_EQ(admin_text_is_safe(c.text), c.safe);
  }
}

TEST(admin_check_text, a_line_with_admin_in_any_case) {
  const struct {
    const char16_t* line;
    bool found;
  } cases[] = {
      {u"Lokale Gruppenmitgliedschaften       *Administratoren      *Benutzer", true},
      {u"Local Group Memberships      *Administrators", true},
      {u"Benutzername                         Admin", true},
      {u"User name                    SYSADMIN", true},
      {u"Lokale Gruppenmitgliedschaften       *Benutzer", false},
      {u"adm in", false},
      {u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf16_to_utf8(c.line));
    EXPECT_EQ(admin_line_found(c.line), c.found);
  }
}

}  // namespace
