#include "admin_check.h"

#include <windows.h>

#include <string>

#include "admin_check_text.h"
#include "worker_thread.h"
#include "files.h"
#include "launcher_state.h"
#include "programs.h"
#include "utf.h"
#include "win_path.h"

namespace {

constexpr int bat_file = 0;
constexpr int dat_file = 1;

// Writes the batch file anew; false when it could not be created (say a read-only file of that
// name stands there) or not written whole.
bool write_batch_file(const std::u16string& bat) {
  if (rt_file_create(bat_file, bat) == 0) return false;
  const std::u16string text = admin_bat_text;
  const bool written = rt_file_write_string(bat_file, text) == static_cast<std::int64_t>(utf16_to_utf8(text).size());
  rt_file_close(bat_file);
  return written;
}

// Opens the batch file again for reading, letting others only read it, so that nobody can change
// or replace it until the handle is closed; the command interpreter reads it beside this handle.
// The handle is kept only when the file holds exactly what the check wrote: between the write and
// this open another program could have put its own file there.
HANDLE hold_batch_file(const std::u16string& bat) {
  HANDLE held = CreateFileW(win_path(bat).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return held;
  const std::string want = utf16_to_utf8(admin_bat_text);
  std::string got;
  char chunk[64];
  DWORD read = 0;
  while (got.size() <= want.size() && ReadFile(held, chunk, sizeof chunk, &read, nullptr) && read > 0)
    got.append(chunk, read);
  if (got != want) {
    CloseHandle(held);
    return INVALID_HANDLE_VALUE;
  }
  return held;
}

// An answer left from an earlier check would be read as this one's when the redirection fails.
bool no_old_answer(const std::u16string& dat) {
  rt_file_delete(dat);
  return rt_file_size(dat) == -1;
}

// Runs the batch file, held unchangeable, with the user as its argument; true when it was started.
bool run_batch_file(const admin_check_files& files, const std::u16string& user_name) {
  HANDLE held = hold_batch_file(files.bat);
  if (held == INVALID_HANDLE_VALUE) return false;
  const int started = rt_program_run(files.bat, admin_check_parameters(user_name, files.dat), u"",
                                     rt_program_wait | rt_program_hidden);
  CloseHandle(held);
  return started == 1;
}

int answer_tells_admin(const std::u16string& dat) {
  if (rt_file_open_read(dat_file, dat) == 0) return 0;
  int found = 0;
  // Every line is read; the first hit does not end the loop.
  while (rt_file_at_end(dat_file) == 0)
    if (admin_line_found(rt_file_read_line(dat_file))) found = 1;
  rt_file_close(dat_file);
  return found;
}

}  // namespace

int admin_check_ask(const std::u16string& user_name, const std::u16string& temp_dir, int pause_ms) {
  const admin_check_files files = admin_check_files_in(temp_dir);
  const bool written = write_batch_file(files.bat);
  rt_delay(pause_ms);
  // Nothing from the environment that the command interpreter would read as more than a name or
  // a path goes into the command line; and only the batch file this check wrote is run.
  const bool may_run = written && !user_name.empty() && admin_text_is_safe(user_name) &&
                       admin_text_is_safe(temp_dir) && no_old_answer(files.dat);
  int is_admin = 0;
  if (may_run && run_batch_file(files, user_name)) is_admin = answer_tells_admin(files.dat);
  rt_delay(pause_ms);
  rt_file_delete(files.bat);
  rt_file_delete(files.dat);
  return is_admin;
}

void admin_check() { program.user_is_admin = admin_check_ask(rt_env_get(u"USERNAME"), rt_env_get(u"TEMP"), 50); }
