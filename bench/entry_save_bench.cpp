// entry_save_bench: saving an entry from the entry editor, in-process on a main window set up as
// start-up sets it up, in a project of 10,000 entries. The step is the whole finish_entry_edit (the
// write of the six texts, the reload of both lists, the row selected again and the entry shown) and
// the handling of what it leaves pending, as the main loop does before the user sees the result.
// The reference is the crash-safe save of the same file alone (temporary file, flush, replace).
// Goal: within 2 x. The two are timed in alternation; the editor is opened before each step, outside
// the time. Exits 0 unless the set-up fails or the save does not reach the file: it is no test.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "bench_goals.h"
#include "bench_timer.h"
#include "bench_main_window.h"
#include "bench_windows.h"
#include "controls.h"
#include "editor_layout.h"
#include "entry_editor.h"
#include "entry_list.h"
#include "entry_list_reload.h"
#include "entry_store.h"
#include "entry_view.h"
#include "file_store.h"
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

constexpr double goal_save_vs_store = 2.0;  // at most
constexpr std::size_t entries = 10000;
constexpr int rounds = 21;

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the step's time goes: its three parts timed apart, each as the step runs it.
void breakdown_rows(const std::u16string& id, std::vector<goal_row>& rows) {
  std::vector<double> write, reload, show;
  entry_record record;
  for (int i = 0; i < rounds; ++i) {
    record.keywords = utf8_to_utf16(std::to_string(i));
    record.title = u"Eintrag " + record.keywords;
    double start = now_s();
    write_entry_record(program.project_file, id, record);
    write.push_back(now_s() - start);
    start = now_s();
    entry_lists_reload();
    reload.push_back(now_s() - start);
    rt_control_set_state(control_entry_list, static_cast<int>(entries) - 1);
    start = now_s();
    show_entry();
    handle_pending();
    show.push_back(now_s() - start);
  }
  std::vector<double> layout;
  for (int i = 0; i < rounds; ++i) {
    edit_entry_command();
    handle_pending();
    const double start = now_s();
    normal_layout();
    handle_pending();
    layout.push_back(now_s() - start);
  }
  std::vector<double> open_close;
  for (int i = 0; i < rounds; ++i) {
    const double start = now_s();
    rt_settings_open(program.project_file, 2);
    rt_settings_close();
    open_close.push_back(now_s() - start);
  }
  std::vector<double> read;
  for (int i = 0; i < rounds; ++i) {
    const double start = now_s();
    bench_sink = bench_sink + read_entry_rows(program.project_file).ids.size();
    read.push_back(now_s() - start);
  }
  rows.push_back({"    the write (open, six keys, close)", median(write), "", 0, 0, "", false});
  rows.push_back({"      of which opening and closing the file unchanged", median(open_close), "", 0, 0, "", false});
  rows.push_back({"    the window back to its normal height, with its paints", median(layout), "", 0, 0, "", false});
  rows.push_back({"    both lists reloaded (the one title changed)", median(reload), "", 0, 0, "", false});
  rows.push_back({"      of which the rows read from the file", median(read), "", 0, 0, "", false});
  rows.push_back({"    the entry shown, with its paints", median(show), "", 0, 0, "", false});
}

int run(const bench_folder& folder) {
  const fs::path data_dir = folder.path / "Public" / "Data";
  fs::create_directories(data_dir / "System");
  const project_data data = project_generate(entries, 1);
  const fs::path file = data_dir / "System" / "QOR.dat";
  {
    std::ofstream out(file, std::ios::binary);
    const std::string bytes = project_bytes(data);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  rt_window_services_start();
  rt_settings_start();
  picture_register_start_up_readers();
  launcher_state_init();
  launcher_set_program_dir(folder.path.u16string() + u"\\");
  if (!open_main_window()) {
    std::fprintf(stderr, "the main window could not be opened\n");
    return 1;
  }
  open_entry_editor_row();
  load_entry_lists();
  const int row = rt_control_count_items(control_entry_list) - 1;
  if (row + 1 != static_cast<int>(entries)) {
    std::fprintf(stderr, "the entry list has %d rows, not %zu\n", row + 1, entries);
    return 1;
  }
  rt_control_set_state(control_entry_list, row);
  show_entry();
  handle_pending();
  const std::u16string id = rt_control_get_item_text(control_entry_id_list, row);
  std::printf("entry_save_bench: a project of %zu entries (QOR.dat %.1f MB), entry %s in row %d saved; in %s\n",
              entries, static_cast<double>(fs::file_size(file)) / 1e6, utf16_to_utf8(id).c_str(), row,
              folder.path.string().c_str());

  std::vector<double> saves, stores;
  const std::u16string target = file.u16string();
  for (int i = 0; i < rounds; ++i) {
    edit_entry_command();
    // A title of its own each round, so that every save changes the file.
    const std::u16string title = u"Eintrag Nr. " + utf8_to_utf16(std::to_string(i));
    rt_control_set_text(control_entry_title_edit, title);
    handle_pending();
    double start = now_s();
    finish_entry_edit();
    handle_pending();
    saves.push_back(now_s() - start);
    if (rt_control_get_item_text(control_entry_list, row) != title || read_entry_rows(program.project_file).titles.back() != title) {
      std::fprintf(stderr, "the save did not reach the list and the file in round %d\n", i);
      return 1;
    }
    const std::string bytes = read_file(file);
    start = now_s();
    const bool stored = store_save(store_system_ops(), target, bytes);
    stores.push_back(now_s() - start);
    if (!stored) {
      std::fprintf(stderr, "the reference save failed in round %d\n", i);
      return 1;
    }
  }
  const double save_s = median(saves), store_s = median(stores);
  std::vector<goal_row> rows{{"saving an entry, 10,000 entries (finish_entry_edit)", save_s,
                              "crash-safe save of the file alone", store_s, save_s / store_s, "<= 2x",
                              save_s / store_s <= goal_save_vs_store}};
  breakdown_rows(id, rows);
  print_goal_rows(rows);
  std::printf("\nTimes are medians of %d rounds, the two timed in alternation. The step is the save, the reload\n"
              "of both lists, the reselection and the entry shown, with the messages it leaves handled.\n",
              rounds);
  rt_settings_end();
  rt_window_services_end();
  return 0;
}

}  // namespace

int main() {
  bench_folder folder("qor-bench-entry-save-");
  return run(folder);
}
