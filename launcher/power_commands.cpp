#include "power_commands.h"

// The shutdown privilege and the end of the session are Windows calls of their own.
#include <windows.h>

#include "dialogs.h"
#include "launcher_state.h"
#include "object_numbers.h"

namespace {

int exit_windows_ex(unsigned flags, unsigned long reason) { return ExitWindowsEx(flags, reason) ? 1 : 0; }

void enable_shutdown_privilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid))
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  CloseHandle(token);
}

constexpr unsigned question_flags = MB_YESNO | MB_ICONEXCLAMATION;

}  // namespace

power_system_calls power_system{exit_windows_ex};

int windows_exit(unsigned exit_flags) {
  enable_shutdown_privilege();
  if (power_system.exit_windows != nullptr) power_system.exit_windows(exit_flags, 0);
  return 0;
}

void power_command(int command) {
  const char16_t* question = nullptr;
  unsigned exit_flags = 0;
  if (command == cmd_shutdown) {
    question = u"Möchten Sie den Computer wirklich herunterfahren?";
    exit_flags = exit_windows_shutdown;
  } else if (command == cmd_restart) {
    question = u"Möchten Sie den Computer wirklich neu starten?";
    exit_flags = exit_windows_reboot;
  } else {
    return;
  }
  if (rt_message_box(program.product_title, question, question_flags) == IDYES) windows_exit(exit_flags);
}
