#pragma once
// Timing a whole program's start, from just before its process is made to its main window shown
// and ready; shared by the benchmarks that start the launcher.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

struct start_times {
  double shown = -1;  // to the window found visible with its title
  double ready = -1;  // to the first check that finds it ready; -1: it never was
};

// Starts the program, waits until it is ready, closes it and waits for its end. Ready: for the
// launcher the entry list (control 0) with rows rows and row 0 selected; rows < 0: the window alone.
// on_ready, when given, sees the ready window before it is closed.
start_times time_start(const std::wstring& exe, const std::wstring& arguments, const wchar_t* title, int rows,
                       const std::function<void(HWND)>& on_ready = {});

// A launcher folder: the program file copied in as QOR.exe and, when project is not empty, that
// project file.
bool make_launcher(const std::filesystem::path& root, const std::wstring& program, const std::string& project);
