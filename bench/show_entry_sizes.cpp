#include "show_entry_sizes.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_jpeg_file.h"
#include "bench_main_window.h"
#include "bench_timer.h"
#include "controls.h"
#include "entry_list.h"
#include "entry_state.h"
#include "entry_view.h"
#include "fonts.h"
#include "image_fit.h"
#include "images.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "picture.h"
#include "project_generator.h"
#include "settings_file.h"
#include "utf.h"
#include "window.h"

namespace fs = std::filesystem;

namespace {

constexpr double goal_big_vs_small = 1.5;  // at most
constexpr std::size_t big_entries = 100000;
constexpr std::size_t small_entries = 10;
constexpr int rounds = 15;
constexpr int warm_rounds = 2;
constexpr int pair_runs = 3;
constexpr char16_t picture_name[] = u"klein.jpg";

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// ---- the child

struct worker_window {
  std::string read_buffer;  // the buffer of the bare read, kept as the service keeps its own
  std::vector<char> piece = std::vector<char>(std::size_t{1} << 20);  // as big as the service's pieces
  std::string copy;  // of the bare read's bytes
};

bool start_up(const fs::path& program_folder, int top) {
  rt_window_services_start();
  rt_settings_start();
  picture_register_start_up_readers();
  launcher_state_init();
  launcher_set_program_dir(program_folder.u16string() + u"\\");
  if (image_load_for_fit(image_background, (program_folder / "hintergrund.jpg").u16string(), 584, 404) == 0)
    return false;
  image_fit(image_background, 584, 404);
  if (!open_main_window()) return false;
  // The two children's windows one above the other: neither covers the other, whichever is in
  // front, so both paint all of their views.
  SetWindowPos(rt_window_handle(window_main), nullptr, 100, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  load_entry_lists();
  return true;
}

// What show_entry must read of the project file, through the service.
std::size_t read_five_keys(const std::u16string& id) {
  std::size_t read = 0;
  rt_settings_open(program.project_file, 2);
  for (const char16_t* group : {u"Progs_Docs_Discription", u"Progs_Docs_Graphic", u"Progs_Docs_PhyName",
                                u"Progs_Docs_Keywords", u"Progs_Docs_Parameter"}) {
    rt_settings_select_group(group);
    read += rt_settings_read_string(id, u"").size();
  }
  rt_settings_close();
  return read;
}

// The least any open of the file costs: open it, one read of its size into a buffer that is
// already there, close it.
std::size_t read_file_bare(worker_window& w) {
  HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(program.project_file.c_str()), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  w.read_buffer.resize(static_cast<std::size_t>(size.QuadPart));
  DWORD got = 0;
  ReadFile(file, w.read_buffer.data(), static_cast<DWORD>(w.read_buffer.size()), &got, nullptr);
  CloseHandle(file);
  return got;
}

// The read that comparing the file needs: to its end in pieces of 1 MB into a buffer that stays in
// the processor's cache.
std::size_t read_file_in_pieces(worker_window& w) {
  HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(program.project_file.c_str()), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  std::size_t total = 0;
  DWORD got = 0;
  while (ReadFile(file, w.piece.data(), static_cast<DWORD>(w.piece.size()), &got, nullptr) && got > 0) total += got;
  CloseHandle(file);
  return total;
}

// What comparing needs besides the read, at most: the file's bytes compared with a copy of them,
// both loaded from memory (the service's compare loads only the kept bytes from memory: its
// pieces of the file are in the cache).
std::size_t compare_with_copy(worker_window& w) {
  if (w.copy.empty()) {
    read_file_bare(w);
    w.copy = w.read_buffer;
  }
  return w.copy.size() == w.read_buffer.size() &&
         std::memcmp(w.copy.data(), w.read_buffer.data(), w.copy.size()) == 0;
}

// The list messages that show_entry sends: the selection, the id list's selection, both rows' texts.
std::size_t list_messages() {
  const int row = rt_control_get_state(control_entry_list);
  rt_control_set_state(control_entry_id_list, row);
  return rt_control_get_item_text(control_entry_list, row).size() +
         rt_control_get_item_text(control_entry_id_list, row).size();
}

bool shows_entry_of(int row) {
  return selected_entry.selected_row == row &&
         selected_entry.selected_id == rt_control_get_item_text(control_entry_id_list, row) &&
         selected_entry.entry_picture_file == picture_name && !selected_entry.entry_description.empty() &&
         IsWindowVisible(rt_control_handle(control_description_view)) &&
         IsWindowVisible(rt_control_handle(control_entry_picture_view));
}

// One request: "<what> <row>"; the answer: "<seconds> <1 when the step showed the entry>".
bool answer(worker_window& w, const char* what, int row) {
  // Each window is made the foreground one and left with nothing pending before it is timed, so
  // that both children are timed in the same state.
  rt_control_set_state(control_entry_list, row);
  SetForegroundWindow(rt_window_handle(window_main));
  handle_pending();
  const std::u16string id = rt_control_get_item_text(control_entry_id_list, row);
  const std::string which = what;
  bool ok = true;
  const double start = now();
  if (which == "step") {
    show_entry();
    bench_sink = bench_sink + handle_pending();
  } else if (which == "keys") {
    bench_sink = bench_sink + read_five_keys(id);
  } else if (which == "open") {
    rt_settings_open(program.project_file, 2);
    rt_settings_close();
  } else if (which == "read") {
    bench_sink = bench_sink + read_file_bare(w);
  } else if (which == "pieces") {
    bench_sink = bench_sink + read_file_in_pieces(w);
  } else if (which == "compare") {
    bench_sink = bench_sink + compare_with_copy(w);
  } else if (which == "lists") {
    bench_sink = bench_sink + list_messages();
  } else {
    return false;
  }
  const double took = now() - start;
  if (which == "step") ok = shows_entry_of(row);
  std::printf("%.9f %d\n", took, ok ? 1 : 0);
  std::fflush(stdout);
  return true;
}

// ---- the parent

struct worker {
  HANDLE process = nullptr;
  HANDLE to = nullptr;
  HANDLE from = nullptr;
  std::string pending;
  int rows = 0;
};

bool send_line(worker& w, const std::string& line) {
  DWORD put = 0;
  return WriteFile(w.to, line.data(), static_cast<DWORD>(line.size()), &put, nullptr) && put == line.size();
}

bool read_line(worker& w, std::string& line) {
  for (;;) {
    const std::size_t end = w.pending.find('\n');
    if (end != std::string::npos) {
      line = w.pending.substr(0, end);
      w.pending.erase(0, end + 1);
      return true;
    }
    char buffer[256];
    DWORD got = 0;
    if (!ReadFile(w.from, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
    w.pending.append(buffer, got);
  }
}

bool worker_start(const fs::path& program_folder, int top, worker& w) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE child_in = nullptr, child_out = nullptr;
  if (!CreatePipe(&child_in, &w.to, &sa, 0)) return false;
  if (!CreatePipe(&w.from, &child_out, &sa, 0)) return false;
  SetHandleInformation(w.to, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(w.from, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = child_in;
  si.hStdOutput = child_out;
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  std::wstring line = L"\"" + std::wstring(self) + L"\" --sizes-worker \"" + program_folder.wstring() + L"\" " +
                     std::to_wstring(top);
  PROCESS_INFORMATION pi{};
  const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(child_in);
  CloseHandle(child_out);
  if (!started) return false;
  CloseHandle(pi.hThread);
  w.process = pi.hProcess;
  std::string ready;
  return read_line(w, ready) && std::sscanf(ready.c_str(), "ready %d", &w.rows) == 1;
}

void worker_end(worker& w) {
  if (w.to != nullptr) {
    send_line(w, "quit\n");
    CloseHandle(w.to);
  }
  if (w.process != nullptr) {
    WaitForSingleObject(w.process, 10000);
    CloseHandle(w.process);
  }
  if (w.from != nullptr) CloseHandle(w.from);
  w = {};
}

bool ask(worker& w, const char* what, int row, double& seconds) {
  std::string reply;
  int ok = 0;
  if (!send_line(w, std::string(what) + " " + std::to_string(row) + "\n") || !read_line(w, reply) ||
      std::sscanf(reply.c_str(), "%lf %d", &seconds, &ok) != 2)
    return false;
  if (ok == 0) std::printf("the child of %d entries did not show the entry of row %d\n", w.rows, row);
  return ok != 0;
}

// A program folder with the project, the background and the picture; the entries of rows
// shown_rows get the same picture and texts in every project, so only the project's size differs.
bool make_program(const fs::path& dir, std::size_t entries, const project_shape& shape,
                  const std::vector<int>& shown_rows) {
  const fs::path data = dir / "Public" / "Data";
  fs::create_directories(data / "System");
  fs::create_directories(data / "pics");
  if (!jpeg_photo_write(dir / "hintergrund.jpg", 1024, 768, 90, 9) ||
      !jpeg_photo_write(data / "pics" / picture_name, 200, 150, 90, 8))
    return false;
  project_data p = project_generate(entries, 1, shape);
  const std::pair<const char16_t*, const char16_t*> texts[] = {
      {u"Progs_Docs_Discription",
       u"Das Programm zeigt alle Dateien im gewählten Ordner und öffnet sie mit einem Klick.##Die "
       u"Einstellungen werden beim Beenden gespeichert. Für größere Projekte empfiehlt sich vorher eine "
       u"Sicherung.##Läuft ohne Installation vom USB-Stick."},
      {u"Progs_Docs_Graphic", picture_name},
      {u"Progs_Docs_PhyName", u"Programme\\Werkzeug\\Editor.exe"},
      {u"Progs_Docs_Keywords", u"editor text büro"},
      {u"Progs_Docs_Parameter", u"-portable"}};
  for (const int row : shown_rows) {
    const std::u16string& id = p.display_ids[static_cast<std::size_t>(row)];
    for (project_group& g : p.groups) {
      for (const auto& [group, value] : texts) {
        if (g.name != group) continue;
        for (std::size_t i = 0; i < g.keys.size(); ++i)
          if (g.keys[i] == id) g.values[i] = value;
      }
    }
  }
  std::ofstream out(data / "System" / "QOR.dat", std::ios::binary);
  const std::string bytes = project_bytes(p);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<int> rows_shown(std::size_t entries) {
  const int n = static_cast<int>(entries);
  return {0, n / 2, n - 1};
}

double median_of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string thousands(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Both children's times: one vector per entry shown, and one per part timed apart.
struct pair_times {
  std::vector<std::vector<double>> big_step, small_step, big_part, small_part;
};

const char* const parts[] = {"keys", "open", "read", "pieces", "compare", "lists"};

bool time_pair(const fs::path& big_dir, const fs::path& small_dir, pair_times& t) {
  const std::vector<int> big_rows = rows_shown(big_entries);
  const std::vector<int> small_rows = rows_shown(small_entries);
  worker big, small;
  const bool started = worker_start(big_dir, 500, big) && worker_start(small_dir, 0, small);
  if (!started || big.rows != static_cast<int>(big_entries) || small.rows != static_cast<int>(small_entries)) {
    std::fprintf(stderr, "the children of the sizes case did not start (rows %d and %d)\n", big.rows, small.rows);
    worker_end(big);
    worker_end(small);
    return false;
  }
  const std::size_t positions = big_rows.size();
  t.big_step.assign(positions, {});
  t.small_step.assign(positions, {});
  t.big_part.assign(std::size(parts), {});
  t.small_part.assign(std::size(parts), {});
  bool ok = true;
  for (int round = 0; round < warm_rounds + rounds && ok; ++round) {
    const bool counted = round >= warm_rounds;
    // The order within a pair alternates from round to round.
    worker* first = round % 2 ? &big : &small;
    worker* second = round % 2 ? &small : &big;
    for (std::size_t p = 0; p < positions && ok; ++p) {
      for (worker* w : {first, second}) {
        double s = 0;
        ok = ok && ask(*w, "step", w == &big ? big_rows[p] : small_rows[p], s);
        if (counted) (w == &big ? t.big_step : t.small_step)[p].push_back(s);
      }
    }
    for (std::size_t k = 0; k < std::size(parts) && ok; ++k) {
      for (worker* w : {first, second}) {
        double s = 0;
        ok = ok && ask(*w, parts[k], w == &big ? big_rows[1] : small_rows[1], s);
        if (counted) (w == &big ? t.big_part : t.small_part)[k].push_back(s);
      }
    }
  }
  worker_end(big);
  worker_end(small);
  return ok;
}

// The case's row (with the goal when goal is set), a row per entry shown and a row per part.
void add_rows(const std::string& name, const pair_times& t, bool goal, std::vector<goal_row>& rows) {
  const std::vector<int> big_rows = rows_shown(big_entries);
  const std::vector<int> small_rows = rows_shown(small_entries);
  double big_sum = 0, small_sum = 0;
  bool each_met = true;
  std::vector<goal_row> position_rows;
  const char* const names[] = {"first", "middle", "last"};
  for (std::size_t p = 0; p < t.big_step.size(); ++p) {
    const double b = median_of(t.big_step[p]), s = median_of(t.small_step[p]);
    big_sum += b;
    small_sum += s;
    each_met = each_met && b / s <= goal_big_vs_small;
    position_rows.push_back({"    " + std::string(names[p]) + " entry, row " + thousands(big_rows[p]), b,
                             "10 entries, row " + std::to_string(small_rows[p]), s, b / s, "", false});
  }
  const double big_mean = big_sum / static_cast<double>(t.big_step.size());
  const double small_mean = small_sum / static_cast<double>(t.small_step.size());
  const double ratio = big_mean / small_mean;
  rows.push_back({name, big_mean, "the same, 10 entries", small_mean, ratio, goal ? "<= 1.5x" : "",
                  ratio <= goal_big_vs_small && each_met});
  rows.insert(rows.end(), position_rows.begin(), position_rows.end());
  const char* const part_names[] = {"    the five keys (open, read, close)",
                                    "      the service's open and close alone",
                                    "    the file's bare read (open, one ReadFile, close)",
                                    "    the file read in 1 MB pieces (open, reads, close)",
                                    "    memcmp of the file's bytes with a copy",
                                    "    the list messages (selections, two row texts)"};
  for (std::size_t k = 0; k < std::size(parts); ++k) {
    const double b = median_of(t.big_part[k]), s = median_of(t.small_part[k]);
    rows.push_back({part_names[k], b, "the same, 10 entries", s, b / s, "", false});
  }
}

// The mean over the entries shown of the step's medians.
double mean_step(const std::vector<std::vector<double>>& steps) {
  double sum = 0;
  for (const std::vector<double>& v : steps) sum += median_of(v);
  return steps.empty() ? 0 : sum / static_cast<double>(steps.size());
}

// The pair is timed in several runs, each with children of its own: how fast a child's windows are
// made and painted here depends on what else the machine runs (at times three times as slow, for a
// whole run), and that slows both children alike while the file's read and compare stay as they
// are, which would flatter the ratio. The run with the fastest 10-entry project counts: the
// least disturbed, and the strictest for the goal. The others are listed.
bool time_pair_runs(const fs::path& big_dir, const fs::path& small_dir, const char* label, pair_times& best) {
  std::string runs;
  for (int run = 0; run < pair_runs; ++run) {
    pair_times t;
    if (!time_pair(big_dir, small_dir, t)) return false;
    char line[96];
    std::snprintf(line, sizeof line, "%s%.2fx (%.1f against %.1f ms)", run ? ", " : "",
                  mean_step(t.big_step) / mean_step(t.small_step), mean_step(t.big_step) * 1e3,
                  mean_step(t.small_step) * 1e3);
    runs += line;
    if (run == 0 || mean_step(t.small_step) < mean_step(best.small_step)) best = std::move(t);
  }
  std::printf("  %s, each run: %s\n", label, runs.c_str());
  return true;
}

double file_mb(const fs::path& program_dir) {
  return static_cast<double>(fs::file_size(program_dir / "Public" / "Data" / "System" / "QOR.dat")) / 1e6;
}

}  // namespace

int show_entry_sizes_worker(const fs::path& program_folder, int top) {
  worker_window w;
  if (!start_up(program_folder, top)) {
    std::fprintf(stderr, "the child could not set up its main window in %s\n", program_folder.string().c_str());
    return 1;
  }
  std::printf("ready %d\n", rt_control_count_items(control_entry_list));
  std::fflush(stdout);
  char line[256];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    char what[32] = "";
    int row = -1;
    if (std::sscanf(line, "%31s %d", what, &row) < 1 || std::string(what) == "quit") break;
    if (!answer(w, what, row)) break;
  }
  rt_settings_end();
  rt_fonts_free_all();
  rt_window_services_end();
  return 0;
}

bool show_entry_sizes_case(const fs::path& folder, std::vector<goal_row>& rows) {
  // Without descriptions but for the entries shown, 100,000 entries make about the 20 MB of the
  // project that the goal was set for; with a description for each, more than twice that.
  const fs::path lean_dir = folder / "gross";
  const fs::path full_dir = folder / "gross-beschrieben";
  const fs::path small_dir = folder / "klein";
  if (!make_program(lean_dir, big_entries, {false}, rows_shown(big_entries)) ||
      !make_program(full_dir, big_entries, {true}, rows_shown(big_entries)) ||
      !make_program(small_dir, small_entries, {true}, rows_shown(small_entries))) {
    std::fprintf(stderr, "the projects of the sizes case could not be made\n");
    return false;
  }
  std::printf("sizes case: QOR.dat of %s entries %.1f MB (described: %.1f MB), of %zu entries %.1f kB; each in a "
              "child of its own\n",
              thousands(static_cast<int>(big_entries)).c_str(), file_mb(lean_dir), file_mb(full_dir), small_entries,
              file_mb(small_dir) * 1e3);
  pair_times lean, full;
  if (!time_pair_runs(lean_dir, small_dir, "100,000 entries against 10", lean) ||
      !time_pair_runs(full_dir, small_dir, "the same, every entry described", full))
    return false;
  char name[96];
  std::snprintf(name, sizeof name, "(c) show_entry, 100,000 entries (%.1f MB), JPEG 200x150", file_mb(lean_dir));
  add_rows(name, lean, true, rows);
  std::snprintf(name, sizeof name, "    the same, every entry described (%.1f MB)", file_mb(full_dir));
  add_rows(name, full, false, rows);
  return true;
}
