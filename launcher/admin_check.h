#pragma once
// The administrator check: asks the Windows command "net user" about the current user through a
// batch file in the temporary folder, before any window exists. Its only result is
// program.user_is_admin, which the START button's balloon shows.
#include <string>

// The whole check for this user and temporary folder: 1 when a line of the answer contains
// "admin", else 0. pause_ms is the wait after the batch file is written and the one before the
// two files are deleted.
int admin_check_ask(const std::u16string& user_name, const std::u16string& temp_dir, int pause_ms);

// Start-up's check: USERNAME and TEMP, waits of 50 ms; sets program.user_is_admin.
void admin_check();
