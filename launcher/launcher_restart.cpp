#include "launcher_restart.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "dialogs.h"
#include "launcher_state.h"
#include "program_path.h"
#include "start_up.h"
#include "worker_thread.h"

namespace {

inline constexpr char16_t restart_failed_text[] =
    u"Die Einstellungen wurden gespeichert, aber das Programm konnte nicht neu gestartet werden!\n"
    u"Bitte starten Sie es erneut.";

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

void launcher_restart() {
  // The program's own file, whatever it is called: a copy renamed by the user restarts as itself.
  const std::wstring program_file = wide(rt_program_path());
  const std::wstring folder = wide(program.program_dir);
  const HINSTANCE started = ShellExecuteW(nullptr, nullptr, program_file.c_str(), L"", folder.c_str(), SW_SHOWNORMAL);
  if (reinterpret_cast<INT_PTR>(started) <= 32) {
    rt_message_box(program.product_title, restart_failed_text, MB_OK | MB_ICONWARNING);
  } else {
    // The new instance starts while this one's window handles nothing more.
    rt_delay(500);
  }
  program_end();
}
