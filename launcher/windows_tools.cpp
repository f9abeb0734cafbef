#include "windows_tools.h"

#include <string>

#include "controls.h"
#include "object_numbers.h"
#include "programs.h"

namespace {

struct windows_tool {
  int command;
  const char16_t* program;
  const char16_t* name;  // as the status line names it
};

const windows_tool tools[] = {
    {cmd_tool_calculator, u"Calc.exe", u"Microsoft Calculator"},
    {cmd_tool_notepad, u"Notepad.exe", u"Microsoft Notepad"},
    {cmd_tool_word, u"Winword.exe", u"Microsoft Word"},
    {cmd_tool_wordpad, u"Wordpad.exe", u"Microsoft Wordpad"},
    {cmd_tool_osk, u"osk.exe", u"Microsoft Bildschirmtastatur"},
};

}  // namespace

void tool_start(int command) {
  for (const windows_tool& tool : tools) {
    if (tool.command != command) continue;
    rt_control_set_text(control_status_line, u"");
    // Found on the search path or by the shell's registered program paths. A tool that is not
    // there (Word, often) is reported as such, not as started.
    const std::u16string name = tool.name;
    if (rt_program_run(tool.program, u"", u"", 0) != 0) {
      rt_control_set_text(control_status_line, u" Gestartet wurde \"" + name + u"\".");
    } else {
      rt_control_set_text(control_status_line, u" \"" + name + u"\" konnte nicht gestartet werden!");
    }
    return;
  }
}
