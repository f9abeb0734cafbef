#pragma once
// How a program start is put to Windows: the command line for process creation and the file for the shell.
#include <string>

// The program in quotation marks (left as it is when it already begins with one), then, when there
// are parameters, a blank and the parameters.
std::u16string program_command_line(const std::u16string& program, const std::u16string& parameters);

// The file the shell is asked to open: the program without the quotation marks around it.
std::u16string program_shell_file(const std::u16string& program);
