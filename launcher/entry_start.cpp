#include "entry_start.h"

// Entries are opened with ShellExecuteW itself: the file's own default action, no process first.
#include <windows.h>
#include <shellapi.h>

#include "controls.h"
#include "entry_state.h"
#include "files.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "paths.h"
#include "text_ellipsis.h"

entry_start_state entry_start;

namespace {

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

void start_entry() {
  const std::u16string target = program.program_dir + selected_entry.entry_target_rel;
  // -1: nothing there; -2: a folder, which is also what an entry without a file names.
  if (rt_file_size(target) < 0) {
    if (!selected_entry.entry_target_file.empty()) rt_control_set_text(control_status_line, u" Datei nicht gefunden!");
    return;
  }
  entry_start.entry_work_dir = rt_path_dir_part(target);
  const std::u16string title = text_ellipsis(selected_entry.selected_row_title, 75);
  rt_control_set_text(control_status_line, u" Gestartet wird \"" + title + u"\"...");

  const std::wstring file = wide(target);
  const std::wstring parameters = wide(selected_entry.entry_parameter);
  const std::wstring folder = wide(entry_start.entry_work_dir);
  // The shell answers above 32 when it opened the file; a start that failed is not reported as done.
  const HINSTANCE started = ShellExecuteW(nullptr, nullptr, file.c_str(),
                                          parameters.empty() ? nullptr : parameters.c_str(), folder.c_str(),
                                          SW_SHOWNORMAL);
  if (reinterpret_cast<INT_PTR>(started) > 32) {
    rt_control_set_text(control_status_line, u" Gestartet wurde \"" + title + u"\".");
  } else {
    rt_control_set_text(control_status_line, u" \"" + title + u"\" konnte nicht gestartet werden!");
  }
  rt_control_focus(control_entry_list);
}
