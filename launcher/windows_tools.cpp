#include "windows_tools.h"

#include "controls.h"
#include "object_numbers.h"
#include "programs.h"

namespace {

struct windows_tool {
  int command;
  const char16_t* program;
  const char16_t* status;
};

const windows_tool tools[] = {
    {cmd_tool_calculator, u"Calc.exe", u" Gestartet wurde \"Microsoft Calculator\"."},
    {cmd_tool_notepad, u"Notepad.exe", u" Gestartet wurde \"Microsoft Notepad\"."},
    {cmd_tool_word, u"Winword.exe", u" Gestartet wurde \"Microsoft Word\"."},
    {cmd_tool_wordpad, u"Wordpad.exe", u" Gestartet wurde \"Microsoft Wordpad\"."},
    {cmd_tool_osk, u"osk.exe", u" Gestartet wurde \"Microsoft Bildschirmtastatur\"."},
};

}  // namespace

void tool_start(int command) {
  for (const windows_tool& tool : tools) {
    if (tool.command != command) continue;
    rt_control_set_text(control_status_line, u"");
    // Found on the search path or by the shell's registered program paths; a failed start still
    // reports the start.
    rt_program_run(tool.program, u"", u"", 0);
    rt_control_set_text(control_status_line, tool.status);
    return;
  }
}
