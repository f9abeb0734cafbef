#pragma once
// Shutting down and restarting the computer (commands 52 and 53 of the menu "Datei").

// The system call that ends the Windows session. Tests put their own in place so that nothing is
// shut down; the program keeps the default, which is ExitWindowsEx.
struct power_system_calls {
  int (*exit_windows)(unsigned flags, unsigned long reason) = nullptr;
};

extern power_system_calls power_system;

inline constexpr unsigned exit_windows_shutdown = 1;  // EWX_SHUTDOWN
inline constexpr unsigned exit_windows_reboot = 2;    // EWX_REBOOT

// Commands 52 (shut down) and 53 (restart): asks with a Yes/No box and on Yes calls windows_exit.
// The launcher goes on running either way; the session's end ends it. Other numbers do nothing.
void power_command(int command);

// Enables the shutdown privilege of the own process and asks Windows to end the session with the
// exit flags (1 shut down, 2 restart), reason 0 and no force, so running programs may refuse.
// Always 0: refusals are not reported.
int windows_exit(unsigned exit_flags);
