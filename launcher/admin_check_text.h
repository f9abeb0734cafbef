#pragma once
// What the administrator check writes, hands to the command interpreter and looks for in the
// answer of "net user". No Windows in here.
#include <string>

// The batch file, 27 bytes in UTF-8: "net user" about its first argument.
inline constexpr char16_t admin_bat_text[] = u"@echo off\r\nnet user %1 %2\r\n";

struct admin_check_files {
  std::u16string bat;  // the batch file
  std::u16string dat;  // what "net user" answered
};

// The two files in the temporary folder; without one, in the root folder of the current drive.
admin_check_files admin_check_files_in(const std::u16string& temp_dir);

// Whether a text from the environment may go into the command line: no quotation mark (it would
// end the quoted argument), no "%" (the command interpreter expands it, which can bring in
// quotation marks and "&" from other variables) and no control character.
bool admin_text_is_safe(const std::u16string& text);

// The parameters of the batch file's start: the user name quoted, then the redirection of the
// answer into the output file.
std::u16string admin_check_parameters(const std::u16string& user_name, const std::u16string& dat);

// Whether a line of the answer tells of an administrator: it contains "admin" in any case.
bool admin_line_found(const std::u16string& line);
