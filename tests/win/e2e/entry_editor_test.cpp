// The entry editor seen from outside: opening it on the selected entry, saving by Return and by
// "Speichern", cancelling, the line breaks of the description, Return routed by the focused control,
// the browse buttons through the real open-file dialog, and the closed row that takes no input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "entry_fixture.h"
#include "launcher_dialogs.h"
#include "launcher_file_dialog.h"

namespace {

// The editor row's controls.
constexpr int title_edit = 61;
constexpr int keywords_edit = 65;
constexpr int description_edit = 36;
constexpr int picture_edit = 62;
constexpr int target_edit = 63;
constexpr int parameter_edit = 64;
constexpr int save_button = 67;
constexpr int cancel_button = 68;
constexpr int target_browse = 70;
constexpr int picture_browse = 71;
constexpr int search_box = 2;

constexpr int entry_row[] = {title_edit, keywords_edit, description_edit, picture_edit,  target_edit,
                             parameter_edit, save_button, cancel_button, target_browse, picture_browse};
constexpr int settings_row[] = {56, 57, 58, 59, 60, 66, 69, 72};

const wchar_t not_saved[] = L" Nichts gespeichert: Die Projektdatei konnte nicht geschrieben werden!";

std::string narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// Two entries with all six texts each; the second one is edited in most cases.
std::string editor_project(const std::string& config = {}) {
  std::string text = project_text({"[System]", "LID = 2"});
  if (!config.empty()) text += "\r\n[QOR_Config]\r\n" + config + "\r\n";
  for (const char* group : {"\r\n[ID]\r\n1 = 1\r\n2 = 2\r\n",
                            "\r\n[Progs_Docs_LogName]\r\n1 = Rechner\r\n2 = Notizen\r\n",
                            "\r\n[Progs_Docs_Discription]\r\n1 = Der Rechner\r\n2 = Erste Zeile##Zweite Zeile\r\n",
                            "\r\n[Progs_Docs_Graphic]\r\n1 = rechner.png\r\n2 = fotos\\notiz.png\r\n",
                            "\r\n[Progs_Docs_PhyName]\r\n1 = calc.exe\r\n2 = werkzeuge\\notiz.exe\r\n",
                            "\r\n[Progs_Docs_Parameter]\r\n1 = \r\n2 = -neu /x\r\n",
                            "\r\n[Progs_Docs_Keywords]\r\n1 = zahlen\r\n2 = text schreiben\r\n"})
    text += group;
  return text;
}

// The value stored under key in group, as the project file holds it (UTF-8 after the mark);
// nothing when the file, the group or the key is missing.
std::optional<std::wstring> stored(const launcher_run& run, const std::string& group, const std::string& key) {
  const auto bytes = read_bytes(project_file(run.folder));
  if (!bytes) return std::nullopt;
  std::string text = *bytes;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  bool in_group = false;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    if (!line.empty() && line.front() == '[') {
      in_group = _stricmp(line.c_str(), ("[" + group + "]").c_str()) == 0;
      continue;
    }
    const size_t equals = line.find(" = ");
    if (in_group && equals != std::string::npos && line.substr(0, equals) == key)
      return wide(line.substr(equals + 3));
    if (in_group && line == key + " =") return std::wstring();
  }
  return std::nullopt;
}

// The six stored texts of an entry, in the editor's field order: 61, 65, 36, 62, 63, 64.
struct six_texts {
  std::wstring title, keywords, description, picture, target, parameter;
  bool operator==(const six_texts&) const = default;
};

six_texts stored_entry(const launcher_run& run, const std::string& id) {
  const auto get = [&](const char* group) { return stored(run, group, id).value_or(L"<missing>"); };
  return {get("Progs_Docs_LogName"),  get("Progs_Docs_Keywords"), get("Progs_Docs_Discription"),
          get("Progs_Docs_Graphic"),  get("Progs_Docs_PhyName"),  get("Progs_Docs_Parameter")};
}

six_texts fields(HWND main) {
  const auto text = [&](int c) { return read_control(main, c).text; };
  return {text(title_edit),   text(keywords_edit), text(description_edit),
          text(picture_edit), text(target_edit),   text(parameter_edit)};
}

void set_text(HWND main, int control, const std::wstring& text) {
  SendMessageW(GetDlgItem(main, control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void set_fields(HWND main, const six_texts& t) {
  set_text(main, title_edit, t.title);
  set_text(main, keywords_edit, t.keywords);
  set_text(main, description_edit, t.description);
  set_text(main, picture_edit, t.picture);
  set_text(main, target_edit, t.target);
  set_text(main, parameter_edit, t.parameter);
}

// The height the program gives a window: its client area with the menu bar, as it is sized without
// its frame and title bar.
int main_height(HWND hwnd) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  const RECT outer = outer_rect(hwnd);
  return (outer.bottom - outer.top) - (frame.bottom - frame.top);
}

// Window 44, the night-mode backdrop: the program's own top-level window without a title.
HWND night_window(const launcher_process& p) {
  for (const top_window& w : process_windows(p.info.dwProcessId))
    if (w.title.empty() && w.hwnd != p.main && w.class_name == L"QOR.Window") return w.hwnd;
  return nullptr;
}

bool editor_open(HWND main) { return main_height(main) == 720; }
bool editor_closed(HWND main) { return main_height(main) == 482; }

// Whether the menu bar's item with that id is disabled; nothing when the item cannot be read.
std::optional<bool> item_disabled(const launcher_process& p, int id) {
  const auto menu = read_menu(p);
  if (!menu) return std::nullopt;
  const auto item = std::find_if(menu->begin(), menu->end(), [&](const menu_entry& e) { return e.id == id; });
  if (item == menu->end()) return std::nullopt;
  return item->disabled;
}

// A run on the two entries with the second one shown and the window in front.
struct editor_run : launcher_run {
  HWND main = nullptr;
  std::optional<std::string> bytes_before;

  bool start_on_second(const std::string& config = {}) {
    write_project(editor_project(config));
    if (!start()) return false;
    main = process.main;
    if (!bring_window_to_front(main)) return false;
    if (!wait_for([&] { return focused_control(process) == entry_list; })) return false;
    press({VK_DOWN});
    if (!wait_for([&] { return read_control(main, description_view).text == L"Erste Zeile\r\nZweite Zeile"; }))
      return false;
    bytes_before = read_bytes(project_file(folder));
    return true;
  }
  bool open_editor() {
    send_command(main, 2);
    const bool ok = wait_for([&] { return editor_open(main); });
    if (!ok) ADD_FAILURE() << "height " << main_height(main);
    return ok;
  }
  void focus_by_click(int control) {
    click(control_middle(main, control));
    wait_for([&] { return focused_control(process) == control; });
  }
  bool file_unchanged() const { return read_bytes(project_file(folder)) == bytes_before; }
};

const six_texts second_stored = {L"Notizen",          L"text schreiben", L"Erste Zeile##Zweite Zeile",
                                 L"fotos\\notiz.png", L"werkzeuge\\notiz.exe", L"-neu /x"};
const six_texts first_stored = {L"Rechner", L"zahlen", L"Der Rechner", L"rechner.png", L"calc.exe", L""};

TEST(launcher_entry_editor, opening_fills_the_row_with_the_selected_entry) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  const HWND main = run.main;
  for (int c : entry_row) EXPECT_FALSE(read_control(main, c).enabled) << "closed row: " << c;
  ASSERT_TRUE(run.open_editor());
  EXPECT_TRUE(wait_for([&] { return main_height(night_window(run.process)) == 720; })) << "window 44 follows";
  EXPECT_FALSE(read_control(main, entry_list).enabled);
  EXPECT_FALSE(read_control(main, start_button).enabled);
  for (int c : entry_row) EXPECT_TRUE(read_control(main, c).enabled) << c;
  for (int c : settings_row) EXPECT_FALSE(read_control(main, c).visible) << "settings row hidden: " << c;
  for (int item : {8, 9, 10, 11, 54}) EXPECT_EQ(item_disabled(run.process, item), std::optional<bool>(true)) << item;
  EXPECT_EQ(item_disabled(run.process, 2), std::optional<bool>(false));
  EXPECT_EQ(focused_control(run.process), -1) << "no field has the focus";
  const six_texts shown = {L"Notizen",          L"text schreiben",       L"Erste Zeile\r\nZweite Zeile",
                           L"fotos\\notiz.png", L"werkzeuge\\notiz.exe", L"-neu /x"};
  EXPECT_TRUE(fields(main) == shown);
  EXPECT_EQ(list_selection(main, entry_list), 1);
  EXPECT_TRUE(save_screenshot(main, screenshot_dir() / L"entry_editor.png"));

  // Return before a field has the focus does nothing.
  press({VK_RETURN});
  EXPECT_FALSE(wait_for([&] { return !editor_open(main); }, 1000));
  // Command 2 again fills the fields anew from the entry: typed changes go.
  set_text(main, title_edit, L"Getippt");
  send_command(main, 2);
  EXPECT_TRUE(wait_for([&] { return read_control(main, title_edit).text == L"Notizen"; }));
  EXPECT_TRUE(run.file_unchanged());
  EXPECT_EQ(run.quit(), 0u);
}

// Ctrl+V, Ctrl+X and Ctrl+C are the field's own keys while the editor is open: the entry commands'
// shortcuts are taken away.
TEST(launcher_entry_editor, editing_keys_act_in_the_fields) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  ASSERT_TRUE(run.open_editor());
  const HWND main = run.main;
  run.focus_by_click(parameter_edit);
  ASSERT_EQ(focused_control(run.process), parameter_edit);
  press({VK_END});
  press({VK_SHIFT, VK_HOME});
  press({VK_CONTROL, 'X'});
  EXPECT_TRUE(wait_for([&] { return read_control(main, parameter_edit).text.empty(); })) << "cut from the field";
  press({VK_CONTROL, 'V'});
  press({VK_CONTROL, 'V'});
  EXPECT_TRUE(wait_for([&] { return read_control(main, parameter_edit).text == L"-neu /x-neu /x"; }))
      << narrow(read_control(main, parameter_edit).text);
  EXPECT_TRUE(editor_open(main));
  EXPECT_EQ(list_rows(main, entry_list).size(), 2u) << "no entry pasted, cut or made";
  EXPECT_TRUE(run.file_unchanged());
  EXPECT_EQ(run.quit(), 0u);
}

// Every way of saving writes the six fields under the entry's id and leaves the other entry alone.
TEST(launcher_entry_editor, return_in_each_field_and_the_save_button_save) {
  struct row {
    const char* name;
    int control;  // Return in this field, or a click on the save button
  };
  const row rows[] = {{"Return in the title", title_edit},
                      {"Return in the picture file", picture_edit},
                      {"Return in the program file", target_edit},
                      {"Return in the parameters", parameter_edit},
                      {"Return in the keywords", keywords_edit},
                      {"the save button", save_button}};
  const six_texts typed = {L"Neuer Titel \u00C4\u00D6\u00DC", L"stich worte", L"Zeile eins\r\nZeile zwei\r\n",
                           L"andere\\bild.jpg", L"prog\\neu.exe", L"--ein \"zwei drei\""};
  const six_texts written = {typed.title, typed.keywords, L"Zeile eins##Zeile zwei##",
                             typed.picture, typed.target, typed.parameter};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    ASSERT_TRUE(run.start_on_second());
    ASSERT_TRUE(run.open_editor());
    const HWND main = run.main;
    set_fields(main, typed);
    if (r.control == save_button) {
      click(control_middle(main, save_button));
    } else {
      run.focus_by_click(r.control);
      ASSERT_EQ(focused_control(run.process), r.control);
      press({VK_RETURN});
    }
    ASSERT_TRUE(wait_for([&] { return editor_closed(main); })) << main_height(main);
    EXPECT_TRUE(wait_for([&] { return main_height(night_window(run.process)) == 482; }));
    EXPECT_TRUE(stored_entry(run, "2") == written);
    EXPECT_TRUE(stored_entry(run, "1") == first_stored);
    EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Rechner", typed.title}));
    EXPECT_EQ(list_selection(main, entry_list), 1) << "the same row again";
    EXPECT_EQ(read_control(main, description_view).text, typed.description);
    EXPECT_TRUE(read_control(main, entry_list).enabled);
    EXPECT_TRUE(read_control(main, start_button).enabled);
    EXPECT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
    for (int item : {2, 8, 9, 10, 11, 54}) EXPECT_EQ(item_disabled(run.process, item), std::optional<bool>(false)) << item;
    for (int c : entry_row) EXPECT_FALSE(read_control(main, c).enabled) << "closed again: " << c;
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_entry_editor, cancel_writes_nothing_and_reopening_shows_the_stored_values) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  ASSERT_TRUE(run.open_editor());
  const HWND main = run.main;
  set_fields(main, {L"Weg", L"weg", L"weg", L"weg.png", L"weg.exe", L"weg"});
  click(control_middle(main, cancel_button));
  ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
  EXPECT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  EXPECT_TRUE(read_control(main, start_button).enabled);
  for (int item : {2, 8, 9, 10, 11, 54}) EXPECT_EQ(item_disabled(run.process, item), std::optional<bool>(false)) << item;
  EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Rechner", L"Notizen"}));
  EXPECT_TRUE(run.file_unchanged()) << "byte for byte";
  ASSERT_TRUE(run.open_editor());
  EXPECT_TRUE(wait_for([&] { return read_control(main, title_edit).text == L"Notizen"; }));
  EXPECT_EQ(read_control(main, description_edit).text, L"Erste Zeile\r\nZweite Zeile");
  EXPECT_EQ(read_control(main, target_edit).text, L"werkzeuge\\notiz.exe");
  EXPECT_EQ(run.quit(), 0u);
}

// Return in the description puts CR LF at the caret, in place of a selection; the field's undo does
// not take it back; it is stored as "##".
TEST(launcher_entry_editor, return_in_the_description_breaks_the_line) {
  struct row {
    const char* name;
    std::initializer_list<WORD> select;  // after Ctrl+Home and two steps right
    const wchar_t* shown;
    const wchar_t* written;
  };
  const row rows[] = {
      {"at the caret", {}, L"AB\r\n CD", L"AB## CD"},
      {"in place of the selection", {VK_SHIFT, VK_RIGHT}, L"AB\r\nCD", L"AB##CD"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    ASSERT_TRUE(run.start_on_second());
    ASSERT_TRUE(run.open_editor());
    const HWND main = run.main;
    set_text(main, description_edit, L"AB CD");
    run.focus_by_click(description_edit);
    ASSERT_EQ(focused_control(run.process), description_edit);
    press({VK_CONTROL, VK_HOME});
    press({VK_RIGHT});
    press({VK_RIGHT});
    if (r.select.size() > 0) press(r.select);
    press({VK_RETURN});
    EXPECT_TRUE(wait_for([&] { return read_control(main, description_edit).text == r.shown; }))
        << narrow(read_control(main, description_edit).text);
    press({VK_CONTROL, 'Z'});
    EXPECT_FALSE(wait_for([&] { return read_control(main, description_edit).text != r.shown; }, 1000))
        << "undo took it back";
    EXPECT_TRUE(editor_open(main)) << "the editor stays open";
    click(control_middle(main, save_button));
    ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
    EXPECT_EQ(stored(run, "Progs_Docs_Discription", "2"), std::optional<std::wstring>(r.written));
    EXPECT_EQ(run.quit(), 0u);
  }
}

// "##" typed into the description is kept as it is and so comes back as a line break.
TEST(launcher_entry_editor, typed_number_signs_come_back_as_a_line_break) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  ASSERT_TRUE(run.open_editor());
  const HWND main = run.main;
  set_text(main, description_edit, L"");
  run.focus_by_click(description_edit);
  ASSERT_EQ(focused_control(run.process), description_edit);
  type_text(L"Eins##Zwei \u00FC");
  ASSERT_TRUE(wait_for([&] { return read_control(main, description_edit).text == L"Eins##Zwei \u00FC"; }))
      << narrow(read_control(main, description_edit).text);
  click(control_middle(main, save_button));
  ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
  EXPECT_EQ(stored(run, "Progs_Docs_Discription", "2"), std::optional<std::wstring>(L"Eins##Zwei \u00FC"));
  EXPECT_TRUE(wait_for([&] { return read_control(main, description_view).text == L"Eins\r\nZwei \u00FC"; }));
  ASSERT_TRUE(run.open_editor());
  EXPECT_TRUE(wait_for([&] { return read_control(main, description_edit).text == L"Eins\r\nZwei \u00FC"; }));
  EXPECT_EQ(run.quit(), 0u);
}

TEST(launcher_entry_editor, an_empty_title_saves_an_empty_row) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  ASSERT_TRUE(run.open_editor());
  const HWND main = run.main;
  set_text(main, title_edit, L"");
  run.focus_by_click(keywords_edit);
  press({VK_RETURN});
  ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
  EXPECT_EQ(stored(run, "Progs_Docs_LogName", "2"), std::optional<std::wstring>(L""));
  EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Rechner", L""}));
  EXPECT_EQ(list_selection(main, entry_list), 1);
  EXPECT_EQ(stored(run, "Progs_Docs_Keywords", "2"), std::optional<std::wstring>(L"text schreiben"));
  EXPECT_EQ(run.quit(), 0u);
}

// The search bar cannot be shown while the editor is open, by Ctrl+F or by the menu; once the
// editor is closed, either way, it shows again.
TEST(launcher_entry_editor, the_search_bar_waits_for_the_editor_to_close) {
  struct row {
    const char* name;
    int close_by;
  };
  const row rows[] = {{"closed by saving", save_button}, {"closed by cancelling", cancel_button}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    ASSERT_TRUE(run.start_on_second());
    const HWND main = run.main;
    // Shown before: opening the editor hides it.
    send_command(main, 54);
    ASSERT_TRUE(wait_for([&] { return read_control(main, search_box).visible; }));
    ASSERT_TRUE(run.open_editor());
    EXPECT_TRUE(wait_for([&] { return !read_control(main, search_box).visible; }));
    run.focus_by_click(title_edit);
    press({VK_CONTROL, 'F'});
    send_command(main, 54);
    EXPECT_FALSE(wait_for([&] { return read_control(main, search_box).visible; }, 1000));
    click(control_middle(main, r.close_by));
    ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
    EXPECT_FALSE(read_control(main, search_box).visible) << "closing does not show it";
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
    press({VK_CONTROL, 'F'});
    EXPECT_TRUE(wait_for([&] { return read_control(main, search_box).visible; }));
    EXPECT_EQ(run.quit(), 0u);
  }
}

// Return acts by the control that has the keyboard focus.
TEST(launcher_return_key, acts_by_the_focused_control) {
  enum class effect { starts, saves, breaks_line, nothing, searches };
  struct row {
    const char* name;
    bool editor;                                  // the entry editor open
    std::function<void(editor_run&)> to_focus;   // gives the control the focus
    int focus;
    effect what;
  };
  const auto click_on = [](int control) { return [control](editor_run& run) { run.focus_by_click(control); }; };
  const auto tab_to = [](int from, int control) {
    return [from, control](editor_run& run) {
      run.focus_by_click(from);
      for (int i = 0; i < 12 && focused_control(run.process) != control; ++i) {
        const int before = focused_control(run.process);
        press({VK_TAB});
        wait_for([&] { return focused_control(run.process) != before; }, 1000);
      }
    };
  };
  const row rows[] = {
      {"the entry list starts the entry", false, [](editor_run&) {}, entry_list, effect::starts},
      {"the search field searches", false,
       [](editor_run& run) {
         send_command(run.main, 54);
         wait_for([&] { return focused_control(run.process) == search_box; });
         type_text(L"rech");
       },
       search_box, effect::searches},
      {"a field of the editor saves", true, click_on(target_edit), target_edit, effect::saves},
      {"the description breaks the line", true, click_on(description_edit), description_edit, effect::breaks_line},
      {"the save button does nothing", true, tab_to(parameter_edit, save_button), save_button, effect::nothing},
      {"the cancel button does nothing", true, tab_to(parameter_edit, cancel_button), cancel_button, effect::nothing},
      {"the description view does nothing", true, click_on(description_view), description_view, effect::nothing},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    // The second entry's program is missing: starting it says so on the status line.
    ASSERT_TRUE(run.start_on_second());
    const HWND main = run.main;
    if (r.editor) {
      ASSERT_TRUE(run.open_editor());
      // A change to save: a save that wrote nothing would not show.
      set_text(main, title_edit, L"Gespeichert");
    }
    r.to_focus(run);
    ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == r.focus; })) << focused_control(run.process);
    const std::wstring description = read_control(main, description_edit).text;
    const std::wstring status = read_control(main, status_line).text;
    press({VK_RETURN});
    switch (r.what) {
      case effect::starts:
        EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == L" Datei nicht gefunden!"; }));
        break;
      case effect::searches:
        EXPECT_TRUE(wait_for([&] { return list_selection(main, entry_list) == 0; })) << "\"Rechner\" found";
        break;
      case effect::saves:
        EXPECT_TRUE(wait_for([&] { return editor_closed(main); }));
        EXPECT_EQ(stored(run, "Progs_Docs_LogName", "2"), std::optional<std::wstring>(L"Gespeichert"));
        break;
      case effect::breaks_line:
        EXPECT_TRUE(wait_for([&] { return read_control(main, description_edit).text.size() == description.size() + 2; }));
        EXPECT_TRUE(editor_open(main));
        break;
      case effect::nothing:
        EXPECT_FALSE(wait_for([&] { return !editor_open(main) || read_control(main, description_edit).text != description; },
                              1000));
        EXPECT_EQ(read_control(main, status_line).text, status);
        EXPECT_TRUE(run.file_unchanged());
        break;
    }
    EXPECT_EQ(run.quit(), 0u);
  }
}

// ---- Browsing for files ----

const std::wstring program_title =
    L"\u00D6ffnen Sie bitte ein Programm, Link oder Dokument. F\u00FCr Dokumente wechseln Sie \u00FCber die Auswahl "
    L"auf Dokumente.\t";
const std::wstring picture_title =
    L"\u00D6ffnen Sie bitte eine Grafik. Versuchen Sie Grafiken klein zu halten (x/y < 600 Pixel) f\u00FCr bessere "
    L"Performance.\t";
const std::vector<std::wstring> program_filters = {L"Ausf\u00FChrende Dateien (*.exe; *.lnk; *.url; *.bat)",
                                                   L"*.exe",
                                                   L"*.bat",
                                                   L"Internet-Links (*.url)",
                                                   L"Datei-Links (*.lnk)",
                                                   L"Dokumente (*.doc;*.pdf)",
                                                   L"*.doc",
                                                   L"*.pdf",
                                                   L"Alle Dateien (*.*)"};
const std::vector<std::wstring> picture_filters = {
    L"Grafik-Dateien (*.png, *.jpg, *.bmp)", L"Background Images (BG_*.jpg)", L"BMP-Dateien (*.bmp)",
    L"JPEG-Dateien (*.jpg, *.jpeg)",         L"PNG-Dateien (*.png)",          L"TIF-Dateien (*.tif, *.tiff)",
    L"Alle Dateien (*.*)"};

bool place_file(const launcher_run& run, const std::wstring& relative) {
  return write_file(run.folder, relative, "x");
}

// A press of the browse button; the dialog it opens.
HWND browse(editor_run& run, int button) {
  click(control_middle(run.main, button));
  return wait_for_file_dialog(run.process.info.dwProcessId);
}

// The file typed into the name box (a full path) goes into the button's field, relative to the
// folder below the marker.
TEST(launcher_entry_browse, the_chosen_file_fills_the_field) {
  struct row {
    const char* name;
    int button;
    std::wstring file;  // below the launcher's folder
    int field;
    std::wstring expected;
  };
  const row rows[] = {
      {"a program in a sub folder of progs&docs", target_browse, L"Public\\Data\\progs&docs\\Tools\\app.exe",
       target_edit, L"Tools\\app.exe"},
      {"a program outside progs&docs: the name alone", target_browse, L"anderswo\\app.exe", target_edit, L"app.exe"},
      {"a picture below a folder whose name ends in pics", picture_browse, L"mypics\\2020\\a.png", picture_edit,
       L"2020\\a.png"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    ASSERT_TRUE(place_file(run, r.file));
    ASSERT_TRUE(run.start_on_second());
    ASSERT_TRUE(run.open_editor());
    const HWND dialog = browse(run, r.button);
    ASSERT_NE(dialog, nullptr) << "no open-file dialog";
    const bool program = r.button == target_browse;
    EXPECT_EQ(window_title(dialog), program ? program_title : picture_title);
    EXPECT_EQ(filter_names(dialog), program ? program_filters : picture_filters);
    EXPECT_EQ(filter_selection(dialog), 0);
    open_file_named(dialog, (run.folder.root / r.file).wstring());
    EXPECT_TRUE(wait_for([&] { return open_file_dialog(run.process.info.dwProcessId) == nullptr; }));
    EXPECT_TRUE(wait_for([&] { return read_control(run.main, r.field).text == r.expected; }))
        << narrow(read_control(run.main, r.field).text);
    EXPECT_TRUE(editor_open(run.main));
    EXPECT_TRUE(run.file_unchanged()) << "only saving writes";
    EXPECT_EQ(run.quit(), 0u);
  }
}

// Where the dialog opens: the stored file's folder with its name filled in, or the marker folder
// when the file is missing; the pics folder for a picture while the background is unusable (a
// missing background picture, as in the last row, makes start-up store its fallback text). A name
// typed alone is then taken from that folder, which shows in the field.
TEST(launcher_entry_browse, the_dialog_starts_at_the_stored_file) {
  struct row {
    const char* name;
    int button;
    std::string config;              // [QOR_Config] lines
    std::vector<std::wstring> files;  // below the launcher's folder
    std::wstring folder_shown;
    std::wstring name_shown;
    int field;
    std::wstring typed_gives;  // the field after "probe.x" was typed and opened
  };
  const std::wstring progs = L"Public\\Data\\progs&docs\\";
  const std::wstring pics = L"Public\\Data\\pics\\";
  const std::string usable = "4 = hinter.bmp";
  const row rows[] = {
      {"the stored program", target_browse, usable, {progs + L"werkzeuge\\notiz.exe"}, L"werkzeuge", L"notiz.exe",
       target_edit, L"werkzeuge\\probe.x"},
      {"the stored program is missing: progs&docs", target_browse, usable, {progs + L"anderes.exe"}, L"progs&docs", L"",
       target_edit, L"probe.x"},
      {"the stored picture", picture_browse, usable, {pics + L"fotos\\notiz.png"}, L"fotos", L"notiz.png", picture_edit,
       L"fotos\\probe.x"},
      {"the stored picture is missing: pics", picture_browse, usable, {pics + L"anderes.png"}, L"pics", L"", picture_edit,
       L"probe.x"},
      {"an unusable background: pics, although the picture is there", picture_browse, "4 = fehlt.png",
       {pics + L"fotos\\notiz.png"}, L"pics", L"", picture_edit, L"probe.x"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    editor_run run;
    for (const std::wstring& f : r.files) ASSERT_TRUE(place_file(run, f));
    run.write_picture(L"hinter.bmp", solid_bmp(600, 400, 24, RGB(0, 90, 0)));
    ASSERT_TRUE(run.start_on_second(r.config));
    ASSERT_TRUE(run.open_editor());
    const HWND dialog = browse(run, r.button);
    ASSERT_NE(dialog, nullptr) << "no open-file dialog";
    EXPECT_TRUE(wait_for([&] { return shown_folder_name(dialog) == r.folder_shown; }))
        << narrow(shown_folder_name(dialog));
    EXPECT_EQ(file_name_text(dialog), r.name_shown);
    open_file_named(dialog, L"probe.x");
    EXPECT_TRUE(wait_for([&] { return read_control(run.main, r.field).text == r.typed_gives; }))
        << narrow(read_control(run.main, r.field).text);
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_entry_browse, cancel_keeps_the_field) {
  for (int button : {target_browse, picture_browse}) {
    SCOPED_TRACE(button);
    editor_run run;
    ASSERT_TRUE(run.start_on_second());
    ASSERT_TRUE(run.open_editor());
    const int field = button == target_browse ? target_edit : picture_edit;
    set_text(run.main, field, L"getippt\\bleibt.x");
    const HWND dialog = browse(run, button);
    ASSERT_NE(dialog, nullptr);
    cancel_file_dialog(dialog);
    EXPECT_TRUE(wait_for([&] { return open_file_dialog(run.process.info.dwProcessId) == nullptr; }));
    EXPECT_FALSE(wait_for([&] { return read_control(run.main, field).text != L"getippt\\bleibt.x"; }, 1000));
    EXPECT_TRUE(editor_open(run.main));
    EXPECT_EQ(run.quit(), 0u);
  }
}

// ---- The closed row takes no input ----

// The controls that Tab reaches in one round from the one focused now, back to it.
std::set<int> tab_round(const launcher_process& p) {
  std::set<int> seen;
  const int start = focused_control(p);
  for (int i = 0; i < 40; ++i) {
    const int before = focused_control(p);
    press({VK_TAB});
    wait_for([&] { return focused_control(p) != before; }, 1000);
    const int now = focused_control(p);
    if (now == start || now == -1) break;
    seen.insert(now);
  }
  return seen;
}

std::string listed(const std::set<int>& s) {
  std::string out;
  for (int c : s) out += std::to_string(c) + " ";
  return out;
}

TEST(launcher_entry_editor_rows, tab_reaches_only_the_open_row) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  const auto none_of = [](const std::set<int>& seen, std::initializer_list<const int*> rows) {
    for (const int* row : rows)
      for (int i = 0; row[i] != 0; ++i)
        if (seen.count(row[i]) != 0) return false;
    return true;
  };
  static constexpr int entry_row_z[] = {61, 65, 36, 62, 63, 64, 67, 68, 70, 71, 0};
  static constexpr int settings_row_z[] = {56, 57, 58, 59, 60, 66, 69, 72, 0};

  const std::set<int> before = tab_round(run.process);
  EXPECT_TRUE(none_of(before, {entry_row_z, settings_row_z})) << "before opening: " << listed(before);
  EXPECT_EQ(before.count(start_button), 1u) << listed(before);

  ASSERT_TRUE(run.open_editor());
  run.focus_by_click(title_edit);
  const std::set<int> open = tab_round(run.process);
  for (int i = 0; entry_row_z[i] != 0; ++i)
    if (entry_row_z[i] != title_edit) {
      EXPECT_EQ(open.count(entry_row_z[i]), 1u) << entry_row_z[i] << ": " << listed(open);
    }
  EXPECT_TRUE(none_of(open, {settings_row_z})) << "while editing: " << listed(open);

  click(control_middle(run.main, cancel_button));
  ASSERT_TRUE(wait_for([&] { return editor_closed(run.main); }));
  ASSERT_TRUE(wait_for([&] { return focused_control(run.process) == entry_list; }));
  const std::set<int> after = tab_round(run.process);
  EXPECT_TRUE(none_of(after, {entry_row_z, settings_row_z})) << "after closing: " << listed(after);
  EXPECT_EQ(run.quit(), 0u);
}

// A press of a closed row's button that reaches the program all the same (a click on a disabled
// button does not) opens no dialog and saves nothing.
TEST(launcher_entry_editor_rows, closed_row_buttons_do_nothing) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  HWND container = GetParent(GetDlgItem(run.main, save_button));
  for (int button : {target_browse, picture_browse, 72, save_button}) {
    SCOPED_TRACE(button);
    PostMessageW(container, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(run.main, button)));
    EXPECT_EQ(wait_for_file_dialog(run.process.info.dwProcessId, 1000), nullptr);
  }
  EXPECT_TRUE(editor_closed(run.main));
  EXPECT_TRUE(run.file_unchanged());
  EXPECT_EQ(run.quit(), 0u);
}

// A save while another program holds the project file: nothing is lost, the editor stays open with
// what was typed, and the status line says so; once the file is free, saving again works.
TEST(launcher_entry_editor_rows, a_save_that_cannot_write_keeps_the_editor_open) {
  editor_run run;
  ASSERT_TRUE(run.start_on_second());
  ASSERT_TRUE(run.open_editor());
  const HWND main = run.main;
  const six_texts typed = {L"Gehalten", L"k", L"d", L"p.png", L"t.exe", L"-p"};
  set_fields(main, typed);
  HANDLE held = CreateFileW(project_file(run.folder).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  click(control_middle(main, save_button));
  EXPECT_TRUE(wait_for([&] { return read_control(main, status_line).text == not_saved; }))
      << narrow(read_control(main, status_line).text);
  EXPECT_TRUE(editor_open(main));
  EXPECT_TRUE(fields(main) == typed) << "the typed texts stay";
  EXPECT_FALSE(read_control(main, entry_list).enabled);
  EXPECT_EQ(item_disabled(run.process, 54), std::optional<bool>(true)) << "still editing";
  EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Rechner", L"Notizen"}));
  CloseHandle(held);
  EXPECT_TRUE(run.file_unchanged()) << "byte for byte";

  click(control_middle(main, save_button));
  ASSERT_TRUE(wait_for([&] { return editor_closed(main); }));
  EXPECT_TRUE(stored_entry(run, "2") == typed);
  EXPECT_EQ(list_rows(main, entry_list), (std::vector<std::wstring>{L"Rechner", L"Gehalten"}));
  EXPECT_EQ(run.quit(), 0u);
}

}  // namespace
