// startup_bench: how long the launcher takes from process start to its main window shown with the
// first entry (window visible, entry list filled, row 0 selected), for an empty project and for one
// of 10,000 entries, against startup_reference (a program of ours that makes the launcher's window
// tree, read off a running launcher, and nothing else), a minimal program that opens one window (this
// program, started again with --bare-window) and the launcher without its administrator check, all
// in the same run and in alternation. The launcher must ask "net user" before it opens any window,
// and wait 50 ms before and after it, so the least any such launcher can take is the reference plus
// that question and those waits: the bare run of the same batch file through the command
// interpreter is timed beside them, and the launcher is also set against that sum. Prints medians,
// best runs and the ratios to the goals. Exits 0 unless a program cannot be started or never shows
// its window: it is no test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench_windows.h"
#include "bench_folder.h"
#include "launcher_start_time.h"
#include "bench_report.h"
#include "project_generator.h"
#include "window_tree.h"

namespace {

constexpr int default_repetitions = 9;
constexpr double goal_empty = 1.15;  // against the reference
constexpr double goal_large = 1.25;  // against the empty project
constexpr std::size_t large_entries = 10000;
constexpr wchar_t bare_title[] = L"startup_bench bare window";

// The least a program with a window does: open it, show it, and run until it is closed.
LRESULT CALLBACK bare_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

int run_bare_window() {
  WNDCLASSW cls{};
  cls.lpfnWndProc = bare_proc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  cls.lpszClassName = L"startup_bench_bare";
  RegisterClassW(&cls);
  HWND hwnd = CreateWindowExW(0, cls.lpszClassName, bare_title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 770, 482,
                              nullptr, nullptr, cls.hInstance, nullptr);
  if (!hwnd) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}

// The administrator question at its least: the same two-line batch file run hidden through the
// command interpreter with its output redirected, waited for, read and both files deleted.
start_times run_bare_check(const std::filesystem::path& folder) {
  const std::filesystem::path bat = folder / "AdminCheck.bat";
  const std::filesystem::path dat = folder / "AdminCheck.dat";
  wchar_t user[256]{};
  GetEnvironmentVariableW(L"USERNAME", user, 256);
  const double start = now_s();
  {
    std::ofstream out(bat, std::ios::binary | std::ios::trunc);
    out << "@echo off\r\nnet user %1 %2\r\n";
  }
  std::wstring command = L"cmd.exe /c \"\"" + bat.wstring() + L"\" \"" + user + L"\" > \"" + dat.wstring() + L"\"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION info{};
  start_times took;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                      &info))
    return took;
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  std::ifstream answer(dat, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(answer)), std::istreambuf_iterator<char>());
  answer.close();
  std::error_code ec;
  std::filesystem::remove(bat, ec);
  std::filesystem::remove(dat, ec);
  took.ready = now_s() - start;
  return took;
}

void print_row(const char* name, const std::vector<double>& times) {
  std::printf("  %-52s median %-10s best %s\n", name, report_time(median(times)).c_str(),
              report_time(best(times)).c_str());
}

void print_ratio(const char* name, const std::vector<double>& ours, const std::vector<double>& bare, double goal) {
  const double r = median(bare) > 0 ? median(ours) / median(bare) : 0;
  if (goal <= 0) {
    std::printf("  %-52s %.2fx\n", name, r);
    return;
  }
  std::printf("  %-52s %.2fx (goal %.2fx: %s)\n", name, r, goal, r > 0 && r <= goal ? "met" : "not met");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return run_bare_window();
  // --repetitions N: fewer or more starts of each program than the default.
  int repetitions = default_repetitions;
  if (argc > 2 && std::strcmp(argv[1], "--repetitions") == 0) repetitions = std::max(1, std::atoi(argv[2]));

  bench_folder folder("qor_startup_bench_");
  const std::filesystem::path empty_root = folder.path / "empty";
  const std::filesystem::path large_root = folder.path / "large";
  const project_data large = project_generate(large_entries, 7);
  if (!make_launcher(empty_root, windows_path(QOR_LAUNCHER_EXE), "") || !make_launcher(large_root, windows_path(QOR_LAUNCHER_EXE), project_bytes(large))) {
    std::fprintf(stderr, "startup_bench: cannot make the launcher folders\n");
    return 1;
  }
  const project_group* config = project_find_group(large, u"QOR_Config");
  std::wstring large_title = L"QOR - Tolvane";
  if (config)
    for (size_t i = 0; i < config->keys.size(); ++i)
      if (config->keys[i] == u"0") large_title.assign(config->values[i].begin(), config->values[i].end());

  char self[MAX_PATH]{};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::wstring self_path(self, self + std::strlen(self));
  const std::wstring empty_exe = (empty_root / L"QOR.exe").wstring();
  const std::wstring large_exe = (large_root / L"QOR.exe").wstring();
  const std::filesystem::path bare_check_root = folder.path / "without_check";
  if (!make_launcher(bare_check_root, windows_path(QOR_LAUNCHER_WITHOUT_CHECK_EXE), "")) {
    std::fprintf(stderr, "startup_bench: cannot make the launcher folder without the check\n");
    return 1;
  }
  const std::wstring without_check_exe = (bare_check_root / L"QOR.exe").wstring();

  // The reference's window tree is read off the launcher itself, so that it stays the same tree.
  std::wstring tree;
  const start_times first = time_start(empty_exe, L"", L"QOR - Tolvane", 0, [&](HWND main) { tree = window_tree_read(main); });
  const std::filesystem::path tree_file = folder.path / "window_tree.txt";
  {
    std::ofstream out(tree_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(tree.data()), static_cast<std::streamsize>(tree.size() * sizeof(wchar_t)));
  }
  if (first.ready < 0 || tree.empty()) {
    std::fprintf(stderr, "startup_bench: cannot read the launcher's window tree\n");
    return 1;
  }
  const std::wstring reference_exe = windows_path(QOR_REFERENCE_EXE);
  const std::wstring reference_arguments = L" \"" + windows_path(tree_file.string()) + L"\"";

  struct series {
    const char* name;
    std::function<start_times()> run;
    std::vector<double> times;
    std::vector<double> shown;
  };
  series all[] = {
      {"same-window-tree reference: start to window with list",
       [&] { return time_start(reference_exe, reference_arguments, L"QOR - Tolvane", 0); },
       {},
       {}},
      {"QOR.exe without administrator check, no project file",
       [&] { return time_start(without_check_exe, L"", L"QOR - Tolvane", 0); },
       {},
       {}},
      {"bare window program: start to window shown",
       [&] { return time_start(self_path, L" --bare-window", bare_title, -1); },
       {},
       {}},
      {"QOR.exe, no project file: start to window with list",
       [&] { return time_start(empty_exe, L"", L"QOR - Tolvane", 0); },
       {},
       {}},
      {"QOR.exe, 10,000 entries: start to first entry selected",
       [&] { return time_start(large_exe, L"", large_title.c_str(), static_cast<int>(large_entries)); },
       {},
       {}},
      {"\"net user\" through a batch file, bare (no window)", [&] { return run_bare_check(folder.path); }, {}, {}},
  };
  // One start of each before anything counts: the first start of a program file is slower.
  for (series& s : all) s.run();
  for (int i = 0; i < repetitions; ++i)
    for (series& s : all) {
      const start_times t = s.run();
      if (t.ready < 0) {
        std::fprintf(stderr, "startup_bench: %s: the window never became ready (shown after %s)\n", s.name,
                     t.shown < 0 ? "never" : report_time(t.shown).c_str());
        return 1;
      }
      s.times.push_back(t.ready);
      s.shown.push_back(t.shown);
    }

  int tree_windows = 0;
  int tree_fonts = 0;
  for (std::size_t at = 0; at < tree.size(); at = tree.find(L'\n', at) + 1) {
    if (tree[at] == L'F') ++tree_fonts;
    else ++tree_windows;
    if (tree.find(L'\n', at) == std::wstring::npos) break;
  }
  std::printf("startup_bench: %d starts each, in alternation; the reference makes %d windows and %d fonts\n",
              repetitions, tree_windows, tree_fonts);
  for (const series& s : all) print_row(s.name, s.times);
  const series& reference = all[0];
  const series& without_check = all[1];
  const series& bare = all[2];
  const series& empty = all[3];
  const series& many = all[4];
  // Where the launcher's time goes. Its window is on screen from its creation, but counts as shown
  // (visible) only once it is drawn, when start-up ends.
  print_row("  of which: reference, to window shown", reference.shown);
  print_row("  of which: QOR.exe, no project file, to window shown", empty.shown);
  print_row("  of which: QOR.exe, 10,000 entries, to window shown", many.shown);
  const series& bare_check = all[5];
  const double check = median(empty.times) - median(without_check.times);
  std::printf("  %-52s %s\n", "administrator check (empty less without check):", report_time(check).c_str());
  // Reference and bare question of the same round, and the two waits of 50 ms that the check
  // makes around the question (after writing the batch file, before deleting both files).
  constexpr double check_waits_s = 0.100;
  std::vector<double> floor;
  for (std::size_t i = 0; i < reference.times.size() && i < bare_check.times.size(); ++i)
    floor.push_back(reference.times[i] + bare_check.times[i] + check_waits_s);
  print_row("reference + bare \"net user\" + the check's 2 x 50 ms", floor);
  print_ratio("QOR.exe empty / same-window-tree reference:", empty.times, reference.times, goal_empty);
  print_ratio("QOR.exe empty / that floor:", empty.times, floor, goal_empty);
  print_ratio("QOR.exe empty without check / reference:", without_check.times, reference.times, goal_empty);
  print_ratio("QOR.exe 10,000 entries / QOR.exe empty:", many.times, empty.times, goal_large);
  print_ratio("reference / bare window program:", reference.times, bare.times, 0);
  return 0;
}
