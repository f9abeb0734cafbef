// bench_settings: the settings-file service against a plain line walk (and, in the Windows build,
// the profile API) on a launcher project of 10,000 entries. Prints a table and the goals. Exits 0
// unless a reader gives a wrong answer or the project file cannot be made: it is no test.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_folder.h"
#include "bench_check.h"
#include "bench_readers.h"
#include "bench_report.h"
#include "bench_timer.h"
#include "file_store.h"
#include "profile_api.h"
#include "project_generator.h"
#include "settings_file.h"
#include "utf.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t entry_count = 10000;
constexpr std::uint64_t project_seed = 20240611;
// GetPrivateProfileStringW is far slower than the others: its search pass is timed on this many
// lookups and scaled up to all of them.
constexpr std::size_t profile_lookups = 500;

constexpr double search_goal_vs_walk = 200;
constexpr double read_goal_mb_s = 200;


// What every case works on.
struct bench_setup {
  project_data project;
  std::string bytes;
  fs::path file;
  std::u16string path;
  std::u16string profile_path;  // the same file, or its UTF-16LE copy if the profile API needs one
  std::u16string show_id;
  std::vector<std::u16string> keywords;  // the keyword values in display order, as a search pass reads them
  bool with_profile = false;
};

bool write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

std::string read_file(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

double mb_per_s(std::size_t bytes, double seconds) { return static_cast<double>(bytes) / 1e6 / seconds; }

std::string figure(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string times(double ratio) { return figure(ratio, ratio < 10 ? "%.2fx" : "%.1fx"); }

std::size_t total_size(const std::vector<std::u16string>& values) {
  std::size_t n = 0;
  for (const std::u16string& v : values) n += v.size();
  return n;
}

template <typename F>
bench_timing timed(F&& call, const bench_limits& limits = {}) {
  return bench_time([&call] { bench_sink = bench_sink + call(); }, limits);
}

// Ours and the line walk, timed in alternation.
template <typename F, typename G>
report_row paired(const char* name, F&& ours, G&& walk) {
  const auto [o, w] = bench_time_pair([&ours] { bench_sink = bench_sink + ours(); },
                                      [&walk] { bench_sink = bench_sink + walk(); });
  return {name, o, w, {}, {}};
}

pass_split median_split(const std::vector<pass_split>& runs) {
  pass_split m;
  for (double pass_split::*slot : {&pass_split::open_s, &pass_split::ids_s, &pass_split::lookups_s, &pass_split::close_s}) {
    std::vector<double> v;
    for (const pass_split& r : runs) v.push_back(r.*slot);
    std::sort(v.begin(), v.end());
    m.*slot = v[v.size() / 2];
  }
  return m;
}

// Every reader must give the generated values before anything is timed. The profile API is tried
// on the UTF-8 file first; if it misreads that, it gets a UTF-16LE copy of the same text.
bool check(bench_setup& s, const fs::path& folder) {
  std::size_t wrong = check_ours_and_walk(s.project, s.path, s.show_id);
  s.profile_path = s.path;
  if (s.with_profile) {
    const std::size_t misread = check_profile(s.project, s.path, s.show_id, profile_lookups, false);
    if (misread == 0) {
      std::printf("GetPrivateProfileStringW reads the UTF-8 file (with BOM) correctly: every checked value agrees.\n");
    } else {
      const fs::path copy = folder / "QOR-utf16.dat";
      std::printf("GetPrivateProfileStringW misreads the UTF-8 file (%zu wrong answers); it reads a UTF-16LE copy "
                  "of the same data instead: %s\n", misread, copy.string().c_str());
      write_file(copy, project_bytes_utf16le(s.project));
      s.profile_path = copy.u16string();
      wrong += check_profile(s.project, s.profile_path, s.show_id, profile_lookups, true);
    }
  }
  if (wrong != 0) {
    std::printf("FAILED: %zu wrong answers; nothing timed.\n", wrong);
    return false;
  }
  std::printf("Check: %s give the generated values for every sampled key, the show-entry reads and the search "
              "pass.\n\n", s.with_profile ? "ours, the line walk and the profile API" : "ours and the line walk");
  return true;
}

report_row measure_read(const bench_setup& s) {
  report_row row = paired("a  open + read + close", [&] { ours_open_close(s.path); return std::size_t{0}; },
                          [&] { walk_open_close(s.path); return std::size_t{0}; });
  row.note = "MB/s of file bytes (MB = 10^6 bytes): ours " + figure(mb_per_s(s.bytes.size(), row.ours.median_s), "%.0f") +
             ", line walk " + figure(mb_per_s(s.bytes.size(), row.walk.median_s), "%.0f");
  return row;
}

report_row measure_show(const bench_setup& s, const report_row& read) {
  report_row row = paired("b  show entry: open, 5 reads, close", [&] { return total_size(ours_show(s.path, s.show_id)); },
                          [&] { return total_size(walk_show(s.path, s.show_id)); });
  row.note = "id " + utf16_to_utf8(s.show_id) + ", in the middle of the display";
  if (s.with_profile) {
    row.profile = timed([&] { return total_size(profile_show(s.profile_path, s.show_id)); });
    row.note += "; the profile API has no open";
    if (row.profile.median_s < read.ours.median_s) row.note += ", and its 5 calls take less than one read of the file: it keeps the file between calls";
  }
  return row;
}

report_row measure_search(const bench_setup& s) {
  report_row row = paired("c  search pass: open, 10,000 keywords, close", [&] { return total_size(ours_search(s.path)); },
                          [&] { return total_size(walk_search(s.path)); });
  row.note = "ids from a walk of [ID] in the same pass, as the launcher's loader has them";
  if (s.with_profile) {
    // The key list of [ID] is asked for once per pass; only the lookups are scaled up.
    const bench_limits few{0.3, 3, 3};
    const bench_timing keys = timed([&] { return profile_search(s.profile_path, 0).size() + 1; }, few);
    const bench_timing part = timed([&] { return total_size(profile_search(s.profile_path, profile_lookups)); }, few);
    const double factor = static_cast<double>(entry_count) / static_cast<double>(profile_lookups);
    row.profile = {keys.median_s + (part.median_s - keys.median_s) * factor, keys.best_s + (part.best_s - keys.best_s) * factor,
                   part.calls};
    row.note += "; profile API: the keys of [ID] listed by GetPrivateProfileStringW, " + std::to_string(profile_lookups) +
                " lookups timed (" + report_time(part.median_s) + ") and scaled to 10,000";
  }
  return row;
}

// Where the search pass spends its time: a few passes of each, in alternation, each step timed.
report_row measure_search_steps(const bench_setup& s) {
  std::vector<pass_split> ours_steps;
  std::vector<pass_split> walk_steps;
  for (int i = 0; i < 5; ++i) {
    ours_steps.emplace_back();
    bench_sink = bench_sink + ours_search(s.path, &ours_steps.back()).size();
    walk_steps.emplace_back();
    bench_sink = bench_sink + walk_search(s.path, &walk_steps.back()).size();
  }
  const pass_split o = median_split(ours_steps);
  const pass_split w = median_split(walk_steps);
  const double ours_reads = o.ids_s + o.lookups_s;
  const double walk_reads = w.ids_s + w.lookups_s;
  report_row row{"   c, [ID] walk + 10,000 reads only", {ours_reads, ours_reads, 1}, {walk_reads, walk_reads, 1}, {}, {}};
  row.note = "steps of c (median of 5 passes): ours open " + report_time(o.open_s) + ", [ID] walk " + report_time(o.ids_s) +
             ", reads " + report_time(o.lookups_s) + ", close " + report_time(o.close_s) + "; line walk read " +
             report_time(w.open_s) + ", [ID] walk " + report_time(w.ids_s) + ", reads " + report_time(w.lookups_s) +
             ", free " + report_time(w.close_s);
  return row;
}

// What any reader must do in a search pass, and nothing more: open the file, read it whole and
// compare it with the bytes it knows, close it, and hand out the 10,000 ids and keyword values as
// new texts (freed when the pass ends, as ours are). No lookup at all.
std::size_t floor_search(const bench_setup& s, std::string& buffer) {
  const store_ops& ops = store_system_ops();
  store_file file = ops.open_and_read(s.path, buffer);
  const std::size_t same = buffer == s.bytes ? 1 : 0;
  std::vector<std::u16string> ids;
  for (const std::u16string& id : s.project.display_ids) ids.push_back(id);
  std::vector<std::u16string> values;
  values.reserve(s.keywords.size());
  for (const std::u16string& v : s.keywords) values.push_back(std::u16string(v.data(), v.size()));
  ops.release(file);
  return same + ids.size() + total_size(values);
}

report_row measure_search_floor(const bench_setup& s, const report_row& search) {
  std::string buffer;
  const auto [o, f] = bench_time_pair([&s] { bench_sink = bench_sink + total_size(ours_search(s.path)); },
                                      [&] { bench_sink = bench_sink + floor_search(s, buffer); });
  report_row row{"   c, floor (below; ours column)", f, {}, {}, {}};
  row.note = "what any reader must do in c: open, read and compare the whole file, close, make and free the 10,000 "
             "ids and values as new texts; no lookup. Ours " + report_time(o.median_s) + " in the same batches, " +
             times(o.median_s / f.median_s) + " the floor; the line walk takes " + times(search.walk.median_s / f.median_s) +
             " the floor, the most walk/ours could be";
  return row;
}

report_row measure_save(const bench_setup& s) {
  report_row row{"save: open, write 1 key, close", {}, {}, {}, {}};
  // The value written is the one already there, so that every later save writes the same file.
  row.ours = timed([&] { ours_save(s.path, u"WinX", u"120"); return std::size_t{0}; });
  row.note = "full rewrite: temporary file, flushed to disk, then replaced in one step";
  if (read_file(s.file) != s.bytes) row.note += " (the saved file differs in layout from the generated one)";
  return row;
}

void print_goal(const char* goal, const std::string& value, bool met, const char* remark = "") {
  std::printf("  %-48s %-12s %-8s %s\n", goal, value.c_str(), met ? "met" : "NOT MET", remark);
}

void print_goals(const bench_setup& s, const report_row& read, const report_row& search) {
  const double vs_walk = search.walk.median_s / search.ours.median_s;
  const double read_mb_s = mb_per_s(s.bytes.size(), read.ours.median_s);
  std::printf("\nGoals (on the medians):\n");
  print_goal("search pass >= 200x faster than the line walk", times(vs_walk), vs_walk >= search_goal_vs_walk);
  if (s.with_profile) {
    const double vs_profile = search.profile.median_s / search.ours.median_s;
    print_goal("search pass faster than the profile API", times(vs_profile), vs_profile > 1);
  } else {
    std::printf("  %-48s %s\n", "search pass faster than the profile API", "measured in the Windows build only");
  }
  print_goal("reading >= 200 MB/s (native)", figure(read_mb_s, "%.0f MB/s"), read_mb_s >= read_goal_mb_s,
             s.with_profile ? "(the goal is for the native build; shown for information)" : "");
}

}  // namespace

int main() {
  rt_settings_start();
  bench_folder folder("qor-bench-");
  bench_setup s;
  s.with_profile = profile_api_present();
  s.project = project_generate(entry_count, project_seed);
  s.bytes = project_bytes(s.project);
  s.file = folder.path / "QOR.dat";
  s.path = s.file.u16string();
  s.show_id = s.project.display_ids[entry_count / 2];
  if (const project_group* keywords = project_find_group(s.project, u"Progs_Docs_Keywords")) {
    std::unordered_map<std::u16string, std::size_t> at;
    for (std::size_t i = 0; i < keywords->keys.size(); ++i) at.emplace(keywords->keys[i], i);
    for (const std::u16string& id : s.project.display_ids) {
      const auto it = at.find(id);
      s.keywords.push_back(it == at.end() ? std::u16string() : keywords->values[it->second]);
    }
  }
  if (!write_file(s.file, s.bytes)) {
    std::printf("cannot write %s\n", s.file.string().c_str());
    return 1;
  }
  const auto lines = std::count(s.bytes.begin(), s.bytes.end(), '\n');
  std::printf("Project file: %zu entries, %td lines, %zu bytes (UTF-8 with BOM, CR LF), in %s\n", entry_count, lines,
              s.bytes.size(), s.file.string().c_str());
  if (!check(s, folder.path)) return 1;

  std::printf("Times: median per call over at least 5 batches and 0.3 s (3 batches for calls over 0.5 s), best batch in\n"
              "brackets; ours and the line walk are timed in alternation, so their ratio holds even if the machine's\n"
              "speed changes during the run.\n\n");
  const report_row read = measure_read(s);
  const report_row show = measure_show(s, read);
  const report_row search = measure_search(s);
  const report_row steps = measure_search_steps(s);
  const report_row floor = measure_search_floor(s, search);
  const report_row save = measure_save(s);  // last: a save gives the file a new time, which resets caches of it
  report_header(s.with_profile);
  for (const report_row* row : {&read, &show, &search, &steps, &floor, &save}) report_print(*row, s.with_profile);
  print_goals(s, read, search);
  rt_settings_end();
  return 0;
}
