#include <gtest/gtest.h>

#include "program_command.h"

namespace {

TEST(program_command, line_quotes_the_program_once) {
  struct line_case { std::u16string program, parameters, line; };
  const line_case cases[] = {
      {u"C:\\Programme\\Tool.exe", u"", u"\"C:\\Programme\\Tool.exe\""},
      {u"C:\\Mein Ordner\\Tool.exe", u"-a \"b c\"", u"\"C:\\Mein Ordner\\Tool.exe\" -a \"b c\""},
      {u"\"C:\\Mein Ordner\\Tool.exe\"", u"x", u"\"C:\\Mein Ordner\\Tool.exe\" x"},
      {u"\"C:\\Mein Ordner\\Tool.exe\"", u"", u"\"C:\\Mein Ordner\\Tool.exe\""},
      {u"notepad.exe", u" ", u"\"notepad.exe\"  "},  // parameters pass as they are
      {u"https://example.org/", u"", u"\"https://example.org/\""},
  };
  for (const auto& c : cases) EXPECT_EQ(program_command_line(c.program, c.parameters), c.line);
}

TEST(program_command, shell_file_loses_its_quotes) {
  EXPECT_EQ(program_shell_file(u"C:\\a b\\Brief.pdf"), u"C:\\a b\\Brief.pdf");
  EXPECT_EQ(program_shell_file(u"\"C:\\a b\\Brief.pdf\""), u"C:\\a b\\Brief.pdf");
  EXPECT_EQ(program_shell_file(u"\"C:\\a b\\Brief.pdf"), u"C:\\a b\\Brief.pdf");
  EXPECT_EQ(program_shell_file(u"\""), u"");
  EXPECT_EQ(program_shell_file(u""), u"");
}

}  // namespace
