// admin_check_bench: what the administrator check costs, with a stand-in "net" of ours (first on the
// search path) that answers at once. In this process: the check's own work (write the batch file and
// hold it, start it hidden and wait, read the answer, delete both files; its two 50 ms waits left
// out) against the bare start of the same stand-in through the command interpreter, goal 1.2 times.
// As whole programs: the launcher's start-up with the check (the waits included) against the same
// launcher built without it, and with the system's own "net" for comparison. Everything in one run
// and in alternation. Prints the table; exits 0 unless something cannot be started: it is no test.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "admin_check.h"
#include "bench_folder.h"
#include "bench_goals.h"
#include "bench_report.h"
#include "bench_timer.h"
#include "bench_windows.h"
#include "files.h"
#include "launcher_start_time.h"
#include "programs.h"

namespace {

constexpr double goal_own_work = 1.2;
constexpr int default_repetitions = 9;
constexpr char16_t user[] = u"bench";

std::u16string u16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

std::wstring env(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD n = GetEnvironmentVariableW(name, value, 32768);
  return n < 32768 ? std::wstring(value, n) : std::wstring();
}

// The stand-in's starts so far (one line each in its record).
std::size_t net_starts(const std::filesystem::path& record) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(record, ec);
  if (ec) return 0;
  std::FILE* f = _wfopen(record.c_str(), L"rb");
  if (!f) return 0;
  std::vector<wchar_t> text(static_cast<std::size_t>(size) / sizeof(wchar_t));
  const std::size_t got = std::fread(text.data(), sizeof(wchar_t), text.size(), f);
  std::fclose(f);
  std::size_t lines = 0;
  for (std::size_t i = 0; i < got; ++i)
    if (text[i] == L'\n') ++lines;
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = default_repetitions;
  if (argc > 2 && std::strcmp(argv[1], "--repetitions") == 0) repetitions = std::max(1, std::atoi(argv[2]));

  bench_folder folder("qor_admin_check_bench_");
  const std::filesystem::path temp = folder.path / L"temp";
  std::filesystem::create_directories(temp);
  const std::filesystem::path record = folder.path / L"net.exe.txt";
  const std::wstring system_path = env(L"PATH");
  const std::wstring stand_in_path =
      std::filesystem::path(windows_path(QOR_NET_STAND_IN_EXE)).parent_path().wstring() + L";" + system_path;
  SetEnvironmentVariableW(L"PATH", stand_in_path.c_str());
  SetEnvironmentVariableW(L"USERNAME", reinterpret_cast<const wchar_t*>(user));
  SetEnvironmentVariableW(L"TEMP", temp.c_str());
  SetEnvironmentVariableW(L"QOR_RECORD_DIR", folder.path.c_str());
  SetEnvironmentVariableW(L"QOR_NET_ANSWER", L"admin");

  // ---- In this process ----
  const std::u16string temp_dir = u16(temp.wstring());
  const std::u16string bare_dat = u16((temp / L"bare.dat").wstring());
  const std::u16string bare_parameters = u"/c net user \"" + std::u16string(user) + u"\" > \"" + bare_dat + u"\"";
  auto check = [&] { bench_sink = bench_sink + static_cast<std::size_t>(admin_check_ask(user, temp_dir, 0)); };
  auto bare = [&] {
    bench_sink = bench_sink + static_cast<std::size_t>(
                                  rt_program_run(u"cmd.exe", bare_parameters, u"", rt_program_wait | rt_program_hidden));
  };
  if (admin_check_ask(user, temp_dir, 0) != 1 || net_starts(record) != 1) {
    std::fprintf(stderr, "admin_check_bench: the check did not reach the stand-in \"net\"\n");
    return 1;
  }
  bench_limits limits;
  limits.min_total_s = 5;
  limits.min_batches = 15;
  const auto [own, reference] = bench_time_pair(check, bare, limits);

  // ---- Whole programs ----
  const std::filesystem::path with_root = folder.path / L"with";
  const std::filesystem::path without_root = folder.path / L"without";
  if (!make_launcher(with_root, windows_path(QOR_LAUNCHER_EXE), "") ||
      !make_launcher(without_root, windows_path(QOR_LAUNCHER_WITHOUT_CHECK_EXE), "")) {
    std::fprintf(stderr, "admin_check_bench: cannot make the launcher folders\n");
    return 1;
  }
  struct series {
    const char* name;
    const std::filesystem::path* root;
    const std::wstring* path;
    std::vector<double> times;
  };
  series all[] = {
      {"start-up without the check", &without_root, &stand_in_path, {}},
      {"start-up with the check, stand-in net", &with_root, &stand_in_path, {}},
      {"start-up with the check, the system's net", &with_root, &system_path, {}},
  };
  auto run = [](series& s) {
    SetEnvironmentVariableW(L"PATH", s.path->c_str());
    return time_start((*s.root / L"QOR.exe").wstring(), L"", L"QOR - Tolvane", 0);
  };
  for (series& s : all) run(s);  // the first start of a program file is slower
  const std::size_t starts_before = net_starts(record);
  for (int i = 0; i < repetitions; ++i)
    for (series& s : all) {
      const start_times t = run(s);
      if (t.ready < 0) {
        std::fprintf(stderr, "admin_check_bench: %s: the window never became ready\n", s.name);
        return 1;
      }
      s.times.push_back(t.ready);
    }
  const std::size_t stand_in_asked = net_starts(record) - starts_before;

  std::printf("admin_check_bench: the check %zu and the bare start %zu times; %d starts of each launcher, in "
              "alternation; the stand-in was asked %zu times by the launchers\n",
              own.calls, reference.calls, repetitions, stand_in_asked);
  std::vector<goal_row> rows;
  const double own_ratio = own.median_s / reference.median_s;
  rows.push_back({"check's own work: write, start, read, delete", own.median_s,
                  "cmd /c net user (the same stand-in)", reference.median_s, own_ratio, "1.2x",
                  own_ratio <= goal_own_work});
  const double without = median(all[0].times);
  for (int i = 1; i < 3; ++i) {
    const double with = median(all[i].times);
    rows.push_back({all[i].name, with, all[0].name, without, with / without, "", false});
  }
  rows.push_back({"  of which the check (with - without, stand-in)", median(all[1].times) - without, "", 0, 0, "",
                  false});
  rows.push_back({"  of which the check (with - without, system's net)", median(all[2].times) - without, "", 0, 0,
                  "", false});
  print_goal_rows(rows);
  std::printf("\nbest: check %s, bare start %s; %s %s, %s %s, %s %s\n", report_time(own.best_s).c_str(),
              report_time(reference.best_s).c_str(), all[0].name, report_time(best(all[0].times)).c_str(), all[1].name,
              report_time(best(all[1].times)).c_str(), all[2].name, report_time(best(all[2].times)).c_str());
  SetEnvironmentVariableW(L"PATH", system_path.c_str());
  return 0;
}
