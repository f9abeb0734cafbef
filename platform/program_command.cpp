#include "program_command.h"

std::u16string program_command_line(const std::u16string& program, const std::u16string& parameters) {
  std::u16string line = (!program.empty() && program[0] == u'"') ? program : u"\"" + program + u"\"";
  if (!parameters.empty()) line += u" " + parameters;
  return line;
}

std::u16string program_shell_file(const std::u16string& program) {
  if (program.empty() || program[0] != u'"') return program;
  const std::size_t close = program.find(u'"', 1);
  return program.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1);
}
