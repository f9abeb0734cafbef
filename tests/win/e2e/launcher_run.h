#pragma once
// One run of the launcher for a test case: its folder with QOR.exe and whatever project the case
// writes, the process, and the clean-up however the case ends. A case makes one (or one per row of
// its table), writes the project and pictures it needs (write_project, write_picture, or
// copy_fixture_project for a folder under tests/fixtures/projects), starts it, reads and drives the
// program through launcher_driver.h, and ends with quit().
#include <gtest/gtest.h>

#include "launcher_driver.h"

struct launcher_run {
  launcher_folder folder;
  launcher_process process;

  launcher_run() { EXPECT_TRUE(make_launcher_folder(folder, windows_path(QOR_LAUNCHER_EXE))); }
  ~launcher_run() {
    end_launcher(process);
    remove_launcher_folder(folder);
  }
  launcher_run(const launcher_run&) = delete;
  launcher_run& operator=(const launcher_run&) = delete;

  void write_project(std::string_view bytes) {
    EXPECT_TRUE(write_file(folder, L"Public\\Data\\System\\QOR.dat", bytes));
  }
  void write_picture(const std::wstring& name, std::string_view bytes) {
    EXPECT_TRUE(write_file(folder, L"Public\\Data\\pics\\" + name, bytes));
  }
  // Starts the program and waits for its main window under that title and for the first size event
  // (which creates the background view, control 7).
  bool start(const std::wstring& title = L"QOR - Tolvane") {
    if (!start_launcher(process, program_file(folder), title)) {
      DWORD code = 0;
      if (wait_for_exit(process, 0, code)) ADD_FAILURE() << "the program ended at start with exit code " << code;
      return false;
    }
    return wait_for([&] { return read_control(process.main, 7).exists; });
  }
  // Quits as the menu does and returns the exit code (1234 when the program did not end).
  DWORD quit() {
    send_command(process.main, 1);
    DWORD code = 1234;
    EXPECT_TRUE(wait_for_exit(process, 10000, code)) << "still running";
    return code;
  }
};

inline std::filesystem::path screenshot_dir() { return windows_path(QOR_SCREENSHOT_DIR); }

// The status line's first text.
inline const wchar_t status_hint_start[] =
    L" Bitte gew\u00FCnschten Eintrag durch Klick ausw\u00E4hlen und mit \"START\" ausf\u00FChren.";
