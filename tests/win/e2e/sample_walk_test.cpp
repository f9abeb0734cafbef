// The sample project edited as a user would in one sitting: an entry opened and every field changed
// (the picture and the program chosen in the open-file dialog), saved; another edit cancelled;
// entries copied, pasted, cut, added and deleted; a setting changed, and the launcher coming back
// with it. The project file is read back after each step.
#include <gtest/gtest.h>

#include <string>

#include "entry_fixture.h"
#include "launcher_dialogs.h"
#include "launcher_file_dialog.h"
#include "launcher_follow.h"

namespace {

constexpr int title_edit = 61, picture_edit = 62, target_edit = 63, parameter_edit = 64, keywords_edit = 65;
constexpr int target_browse = 70, picture_browse = 71, save_button = 67, cancel_button = 68;
constexpr int title_bar_edit = 56, settings_save = 66;

const wchar_t sample_title[] = L"QOR - Beispielprojekt";

std::string project(const launcher_run& run) { return read_bytes(project_file(run.folder)).value_or(""); }

// The line "key = value" of the group, as the file holds it (UTF-8); empty when there is none.
std::string stored_line(const std::string& file, const std::string& group, const std::string& key) {
  const size_t at = file.find("[" + group + "]\r\n");
  if (at == std::string::npos) return {};
  const size_t end = file.find("\r\n[", at + 1);
  const std::string body = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
  const size_t line = body.find("\r\n" + key + " = ");
  if (line == std::string::npos) return {};
  return body.substr(line + 2, body.find("\r\n", line + 2) - line - 2);
}

void set_field(HWND main, int control, const std::wstring& text) { SetWindowTextW(GetDlgItem(main, control), text.c_str()); }

int client_height(HWND main) {
  RECT r{};
  GetClientRect(main, &r);
  return r.bottom;
}

// A browse button pressed and the file chosen in the real dialog by its full path.
void browse(const launcher_run& run, int button, const std::filesystem::path& file) {
  click(control_middle(run.process.main, button));
  HWND dialog = wait_for_file_dialog(run.process.info.dwProcessId);
  ASSERT_NE(dialog, nullptr) << "no open-file dialog";
  open_file_named(dialog, file.wstring());
  ASSERT_TRUE(wait_for([&] { return open_file_dialog(run.process.info.dwProcessId) == nullptr; }));
}

TEST(launcher_sample_walk, a_user_edits_the_sample_project) {
  launcher_run run;
  ASSERT_TRUE(copy_fixture_project(run.folder, windows_path(QOR_SAMPLE_PARENT), "sample"));
  ASSERT_TRUE(run.start(sample_title));
  const HWND main = run.process.main;
  ASSERT_TRUE(bring_window_to_front(main));
  const int normal = client_height(main);

  // Entry 2 opened and every field changed, the picture and the program chosen in the dialog.
  click(list_row_point(main, entry_list, 1));
  ASSERT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 1; }));
  press({VK_CONTROL, 'E'});
  ASSERT_TRUE(wait_for([&] { return client_height(main) == normal + 238; }));
  set_field(main, title_edit, L"Kurzanleitung neu");
  set_field(main, keywords_edit, L"anleitung hilfe");
  set_field(main, parameter_edit, L"/p");
  set_field(main, 36, L"Erste Zeile\r\nZweite Zeile");
  browse(run, picture_browse, data_dir(run.folder) / "pics" / "willkommen.png");
  EXPECT_EQ(read_control(main, picture_edit).text, L"willkommen.png");
  browse(run, target_browse, data_dir(run.folder) / "progs&docs" / "Skripte" / "Begruessung.bat");
  EXPECT_EQ(read_control(main, target_edit).text, L"Skripte\\Begruessung.bat");
  click(control_middle(main, save_button));
  ASSERT_TRUE(wait_for([&] { return client_height(main) == normal; }));
  std::string file = project(run);
  EXPECT_EQ(stored_line(file, "Progs_Docs_LogName", "2"), "2 = Kurzanleitung neu");
  EXPECT_EQ(stored_line(file, "Progs_Docs_Discription", "2"), "2 = Erste Zeile##Zweite Zeile");
  EXPECT_EQ(stored_line(file, "Progs_Docs_Graphic", "2"), "2 = willkommen.png");
  EXPECT_EQ(stored_line(file, "Progs_Docs_PhyName", "2"), "2 = Skripte\\Begruessung.bat");
  EXPECT_EQ(stored_line(file, "Progs_Docs_Parameter", "2"), "2 = /p");
  EXPECT_EQ(stored_line(file, "Progs_Docs_Keywords", "2"), "2 = anleitung hilfe");
  EXPECT_EQ(list_rows(main, entry_list)[1], L"Kurzanleitung neu");

  // Another edit cancelled: nothing written.
  press({VK_CONTROL, 'E'});
  ASSERT_TRUE(wait_for([&] { return client_height(main) == normal + 238; }));
  set_field(main, title_edit, L"verworfen");
  click(control_middle(main, cancel_button));
  ASSERT_TRUE(wait_for([&] { return client_height(main) == normal; }));
  EXPECT_EQ(project(run), file);

  // Entry 2 copied and pasted over entry 4; entry 3 cut; a new entry above entry 1; entry 5 deleted.
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  press({VK_CONTROL, 'C'});
  click(list_row_point(main, entry_list, 3));
  ASSERT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 3; }));
  press({VK_CONTROL, 'V'});
  ASSERT_TRUE(wait_for([&] { return list_rows(main, entry_list)[3] == L"Kurzanleitung neu"; }));
  EXPECT_EQ(stored_line(project(run), "Progs_Docs_PhyName", "4"), "4 = Skripte\\Begruessung.bat");
  click(list_row_point(main, entry_list, 2));
  ASSERT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 2; }));
  press({VK_CONTROL, 'X'});
  ASSERT_TRUE(wait_for([&] { return list_rows(main, entry_list)[2].empty(); }));
  EXPECT_EQ(stored_line(project(run), "Progs_Docs_LogName", "3"), "3 = ");
  click(list_row_point(main, entry_list, 0));
  ASSERT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 0; }));
  press({VK_CONTROL, 'N'});
  ASSERT_TRUE(wait_for([&] { return list_rows(main, entry_list).size() == 9; }));
  EXPECT_EQ(list_rows(main, entry_id_list)[0], L"9");
  file = project(run);
  EXPECT_EQ(stored_line(file, "System", "LID"), "LID = 9");
  EXPECT_EQ(stored_line(file, "ID", "9"), "9 = 9");
  click(list_row_point(main, entry_list, 5));
  ASSERT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 5; }));
  const std::wstring deleted = list_rows(main, entry_list)[5];
  press({VK_CONTROL, 'D'});
  HWND question = wait_for_dialog(run.process.info.dwProcessId);
  ASSERT_NE(question, nullptr);
  press_dialog_button(question, IDNO);  // no more questions in this run: deleted at once
  ASSERT_TRUE(wait_for([&] { return list_rows(main, entry_list).size() == 8; }));
  EXPECT_EQ(stored_line(project(run), "ID", "5"), "");
  for (const std::wstring& row : list_rows(main, entry_list)) EXPECT_NE(row, deleted);

  // The title bar setting changed and saved: the launcher comes back with it.
  send_command(main, 8);
  ASSERT_TRUE(wait_for([&] { return read_control(main, title_bar_edit).enabled; }));
  EXPECT_EQ(read_control(main, title_bar_edit).text, sample_title);
  set_field(main, title_bar_edit, L"Mein Projekt");
  const DWORD old_process = run.process.info.dwProcessId;
  click(control_middle(main, settings_save));
  DWORD code = 1234;
  EXPECT_TRUE(wait_for_exit(run.process, 10000, code));
  EXPECT_EQ(code, 0u);
  end_launcher(run.process);
  ASSERT_TRUE(follow_launcher(run.process, L"Mein Projekt", old_process)) << "the launcher came back";
  EXPECT_TRUE(wait_for([&] { return list_rows(run.process.main, entry_list).size() == 8; }));
  EXPECT_EQ(stored_line(project(run), "QOR_Config", "0"), "0 = Mein Projekt");
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
