// show_entry_bench: the launcher's show_entry step, in-process on a main window set up as start-up
// sets it up (layered window 4, the background view, the lists filled from a project of 10,000
// entries), for an entry with a 12-megapixel JPEG photo and for one with a small picture. The step
// is show_entry and the handling of what it leaves pending (the paints), as the main loop would do
// before the user sees the entry. Goals: (a) with the photo, which is decoded no larger than its
// fit into 212 x 180 needs, within 0.35 x libjpeg's bare decode of it at full size; (b) with the small picture within 2 x reading the entry's five keys alone (open, five reads,
// close with the settings-file service); (c) with the small picture on a project of 100,000 entries
// (19.6 MB) within 1.5 x the same on a project of 10, for the first, middle and last entry of the
// list (each project in a child process of this program with its own main window, see
// show_entry_sizes.h), and, without a goal, on 100,000 entries that all have descriptions (45.9 MB).
// Each pair is timed in alternation in the same run; the pictures are made with libjpeg in a
// temporary folder. Exits 0 unless the set-up fails or show_entry shows something else than the
// entry: it is no test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "bench_main_window.h"
#include "bench_windows.h"
#include "bench_goals.h"
#include "bench_jpeg_file.h"
#include "bench_report.h"
#include "bench_timer.h"
#include "controls.h"
#include "entry_list.h"
#include "entry_state.h"
#include "entry_view.h"
#include "event_wait.h"
#include "events.h"
#include "fonts.h"
#include "image_fit.h"
#include "images.h"
#include "launcher_state.h"
#include "main_window.h"
#include "object_numbers.h"
#include "picture.h"
#include "picture_bench_bare.h"
#include "project_generator.h"
#include "settings_file.h"
#include "show_entry_sizes.h"
#include "utf.h"
#include "window.h"

namespace fs = std::filesystem;

namespace {

constexpr double goal_photo_vs_decode = 0.35;  // at most
constexpr double goal_small_vs_keys = 2.0;    // at most
constexpr std::size_t entries = 10000;
constexpr int photo_width = 4000, photo_height = 3000;
constexpr int small_width = 200, small_height = 150;
constexpr int background_width = 1024, background_height = 768;
constexpr int split_runs = 15;
constexpr char16_t photo_name[] = u"foto.jpg";
constexpr char16_t small_name[] = u"klein.jpg";

std::vector<std::uint8_t> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void show_entry_step() {
  show_entry();
  bench_sink = bench_sink + handle_pending();
}

// The reference of (b): exactly what show_entry must read from the project file.
std::size_t read_five_keys(const std::u16string& project_file, const std::u16string& id) {
  std::size_t read = 0;
  rt_settings_open(project_file, 2);
  for (const char16_t* group : {u"Progs_Docs_Discription", u"Progs_Docs_Graphic", u"Progs_Docs_PhyName",
                                u"Progs_Docs_Keywords", u"Progs_Docs_Parameter"}) {
    rt_settings_select_group(group);
    read += rt_settings_read_string(id, u"").size();
  }
  rt_settings_close();
  return read;
}

struct bench_project {
  project_data data;
  fs::path data_dir;            // <program folder>/Public/Data
  std::u16string selected_id;   // the last entry of every group
  int selected_row = -1;        // its row in the lists
};

// The project with the selected entry's picture file set to picture_file.
bool write_project(bench_project& p, const std::u16string& picture_file) {
  for (project_group& g : p.data.groups) {
    if (g.name != u"Progs_Docs_Graphic") continue;
    for (std::size_t i = 0; i < g.keys.size(); ++i)
      if (g.keys[i] == p.selected_id) g.values[i] = picture_file;
  }
  std::ofstream out(p.data_dir / "System" / "QOR.dat", std::ios::binary);
  const std::string bytes = project_bytes(p.data);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Before anything is timed: the step shows the entry it must.
bool shows_the_entry(const bench_project& p, const std::u16string& picture_file, int picture_width,
                     int picture_height) {
  rt_control_set_state(control_entry_list, p.selected_row);
  show_entry_step();
  RECT view{};
  GetWindowRect(rt_control_handle(control_entry_picture_view), &view);
  const bool ok = selected_entry.selected_id == p.selected_id && selected_entry.entry_picture_file == picture_file &&
                  !selected_entry.entry_description.empty() &&
                  IsWindowVisible(rt_control_handle(control_description_view)) &&
                  IsWindowVisible(rt_control_handle(control_entry_picture_view)) &&
                  view.right - view.left == picture_width && view.bottom - view.top == picture_height &&
                  GetFocus() == rt_control_handle(control_entry_list);
  if (!ok)
    std::printf("show_entry did not show entry %s with %s at %d x %d (selected %s, %s, view %ld x %ld)\n",
                utf16_to_utf8(p.selected_id).c_str(), utf16_to_utf8(picture_file).c_str(), picture_width,
                picture_height, utf16_to_utf8(selected_entry.selected_id).c_str(),
                utf16_to_utf8(selected_entry.entry_picture_file).c_str(), view.right - view.left,
                view.bottom - view.top);
  return ok;
}

// Loads the picture under the entry picture's number and fits it, as show_entry does.
void load_and_fit(const std::u16string& path) {
  bench_sink = bench_sink + (image_load_for_fit(image_entry_picture, path, 212, 180) != 0 ? 1u : 0u);
  image_fit(image_entry_picture, 212, 180);
}

// Where the step's time goes: show_entry's own work and the paints after it, timed apart, and of
// the former the five keys and the picture; what is left is the lists, the two views and the focus.
void breakdown_rows(double keys_s, double picture_s, std::vector<goal_row>& rows) {
  std::vector<double> own, paint;
  for (int i = 0; i < split_runs; ++i) {
    const double start = now_s();
    show_entry();
    const double shown = now_s();
    bench_sink = bench_sink + handle_pending();
    own.push_back(shown - start);
    paint.push_back(now_s() - shown);
  }
  rows.push_back({"    of which show_entry itself", median(own), "", 0, 0, "", false});
  rows.push_back({"      the five keys (open, read, close)", keys_s, "", 0, 0, "", false});
  rows.push_back({"      the picture (image_load_for_fit, image_fit)", picture_s, "", 0, 0, "", false});
  rows.push_back({"      the rest: lists, both views, focus", median(own) - keys_s - picture_s, "", 0, 0, "", false});
  rows.push_back({"    and the messages it leaves (paints)", median(paint), "", 0, 0, "", false});
}

const bench_limits pair_limits{2.0, 9, 0};

void photo_case(const bench_project& p, const fs::path& photo, std::vector<goal_row>& rows) {
  const auto [step, decode] = bench_time_pair(
      show_entry_step,
      [&] {
        bare_pixels px;
        bench_sink = bench_sink + (bare_jpeg(read_file(photo), false, px) ? 1u : 0u);
      },
      pair_limits);
  rows.push_back({"(a) show_entry, 10,000 entries, JPEG 4000x3000", step.median_s, "libjpeg full decode, RGB rows",
                  decode.median_s, step.median_s / decode.median_s, "<= 0.35x",
                  step.median_s / decode.median_s <= goal_photo_vs_decode});
  const std::u16string file = program.project_file;
  const bench_timing keys = bench_time([&] { bench_sink = bench_sink + read_five_keys(file, p.selected_id); });
  const std::u16string path = photo.u16string();
  const auto [picture, decode_bgra] = bench_time_pair(
      [&] { load_and_fit(path); },
      [&] {
        bare_pixels px;
        bench_sink = bench_sink + (bare_jpeg(read_file(photo), true, px) ? 1u : 0u);
      },
      pair_limits);
  // The floor of the picture: libjpeg's decode at the eighth that the fit needs still reads and
  // entropy-decodes every byte of the file; only the transforms and the colour rows get smaller.
  const auto [picture_again, decode_eighth] = bench_time_pair(
      [&] { load_and_fit(path); },
      [&] {
        bare_pixels px;
        bench_sink = bench_sink + (bare_jpeg_scaled(read_file(photo), false, 1, px) ? 1u : 0u);
      },
      pair_limits);
  breakdown_rows(keys.median_s, picture.median_s, rows);
  rows.push_back({"    the picture against the full decode", picture.median_s, "libjpeg decode, B, G, R, A rows",
                  decode_bgra.median_s, picture.median_s / decode_bgra.median_s, "", false});
  rows.push_back({"    the picture against the decode at 1/8", picture_again.median_s, "libjpeg decode at 1/8, RGB rows",
                  decode_eighth.median_s, picture_again.median_s / decode_eighth.median_s, "", false});
}

void small_case(const bench_project& p, const fs::path& small, std::vector<goal_row>& rows) {
  const std::u16string file = program.project_file;
  const auto [step, keys] = bench_time_pair(
      show_entry_step, [&] { bench_sink = bench_sink + read_five_keys(file, p.selected_id); }, pair_limits);
  rows.push_back({"(b) show_entry, 10,000 entries, JPEG 200x150", step.median_s, "the five keys (open, read, close)",
                  keys.median_s, step.median_s / keys.median_s, "<= 2x",
                  step.median_s / keys.median_s <= goal_small_vs_keys});
  const std::u16string path = small.u16string();
  const bench_timing picture = bench_time([&] { load_and_fit(path); });
  breakdown_rows(keys.median_s, picture.median_s, rows);
}

int run(const bench_folder& folder) {
  bench_project p;
  p.data_dir = folder.path / "Public" / "Data";
  fs::create_directories(p.data_dir / "System");
  fs::create_directories(p.data_dir / "pics");
  const fs::path photo = p.data_dir / "pics" / photo_name;
  const fs::path small = p.data_dir / "pics" / small_name;
  const fs::path background = folder.path / "hintergrund.jpg";
  if (!jpeg_photo_write(photo, photo_width, photo_height, 90, 7) ||
      !jpeg_photo_write(small, small_width, small_height, 90, 8) ||
      !jpeg_photo_write(background, background_width, background_height, 90, 9)) {
    std::fprintf(stderr, "the pictures could not be made\n");
    return 1;
  }
  p.data = project_generate(entries, 1);
  p.selected_id = utf8_to_utf16(std::to_string(entries));
  const auto at = std::find(p.data.display_ids.begin(), p.data.display_ids.end(), p.selected_id);
  p.selected_row = static_cast<int>(at - p.data.display_ids.begin());
  if (at == p.data.display_ids.end()) {
    std::fprintf(stderr, "the generated project has no entry %zu\n", entries);
    return 1;
  }
  if (!write_project(p, photo_name)) {
    std::fprintf(stderr, "the project file could not be written\n");
    return 1;
  }

  // As start-up does it, from the services to the entry lists.
  rt_window_services_start();
  rt_settings_start();
  picture_register_start_up_readers();
  launcher_state_init();
  launcher_set_program_dir(folder.path.u16string() + u"\\");
  if (image_load_for_fit(image_background, background.u16string(), 584, 404) == 0) {
    std::fprintf(stderr, "the background picture could not be loaded\n");
    return 1;
  }
  image_fit(image_background, 584, 404);
  if (!open_main_window()) {
    std::fprintf(stderr, "the main window could not be opened\n");
    return 1;
  }
  load_entry_lists();
  if (rt_control_count_items(control_entry_list) != static_cast<int>(entries)) {
    std::fprintf(stderr, "the entry list has %d rows, not %zu\n", rt_control_count_items(control_entry_list), entries);
    return 1;
  }
  std::printf("show_entry_bench: a project of %zu entries (QOR.dat %.1f MB), entry %s in row %d selected; in %s\n",
              entries, static_cast<double>(fs::file_size(p.data_dir / "System" / "QOR.dat")) / 1e6,
              utf16_to_utf8(p.selected_id).c_str(), p.selected_row, folder.path.string().c_str());
  std::printf("pictures: %s %dx%d (%.1f MB), %s %dx%d (%.1f kB), made with libjpeg at quality 90\n",
              utf16_to_utf8(photo_name).c_str(), photo_width, photo_height,
              static_cast<double>(fs::file_size(photo)) / 1e6, utf16_to_utf8(small_name).c_str(), small_width,
              small_height, static_cast<double>(fs::file_size(small)) / 1e3);

  std::vector<goal_row> rows;
  if (!shows_the_entry(p, photo_name, 212, 159)) return 1;
  photo_case(p, photo, rows);
  if (!write_project(p, small_name) || !shows_the_entry(p, small_name, 212, 159)) return 1;
  small_case(p, small, rows);
  if (!show_entry_sizes_case(folder.path, rows)) return 1;
  print_goal_rows(rows);
  std::printf("\nTimes are medians per call, each pair of cases timed in alternation. A show_entry step is the\n"
              "call and the handling of the messages it leaves (the paints of the new views), as the main loop\n"
              "does before the user sees the entry; the same entry is shown again each time. Ratios are ours over\n"
              "the reference. The rows under a case show where its time goes, timed apart. In (c) each step\n"
              "is timed once per round in each child, the children in turn, the entries shown in turn; its\n"
              "time is the mean of the three entries' medians, and the goal holds for each entry as well;\n"
              "of the runs of each pair the one with the fastest 10-entry project counts (the least disturbed).\n"
              "What grows with the project is the open of the file: each reads the whole file and compares\n"
              "it with the bytes kept from the last read, so it costs at least the read in pieces and one\n"
              "pass over the kept bytes (the memcmp with a copy loads twice as much: an upper bound).\n");
  rt_settings_end();
  rt_fonts_free_all();
  rt_window_services_end();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--sizes-worker") return show_entry_sizes_worker(argv[2], std::atoi(argv[3]));
  bench_folder folder("qor-bench-show-entry-");
  // --sizes: case (c) alone, for a quick look at what grows with the project.
  if (argc == 2 && std::string(argv[1]) == "--sizes") {
    std::vector<goal_row> rows;
    if (!show_entry_sizes_case(folder.path, rows)) return 1;
    print_goal_rows(rows);
    return 0;
  }
  return run(folder);
}
