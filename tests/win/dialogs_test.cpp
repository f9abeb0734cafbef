// Message boxes and the open-file dialog, driven from a second thread while the first one shows them:
// it finds the dialog window (class "#32770") of the first thread, looks at it and at the test's
// other windows, fills in the name box and presses a button.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "dialogs.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

constexpr int name_box_id = 0x47c;   // cmb13, the file name box of the Explorer-style dialog
constexpr int name_edit_id = 0x480;  // edt1, the same in older layouts
constexpr int type_box_id = 0x470;   // cmb1, the file type list

std::wstring text_of(HWND window) {
  wchar_t text[32768];
  const int n = GetWindowTextW(window, text, 32768);
  return std::wstring(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

std::wstring current_folder() {
  wchar_t path[32768];
  const DWORD n = GetCurrentDirectoryW(32768, path);
  return std::wstring(path, n);
}

struct found_dialog {
  HWND window = nullptr;
};

BOOL CALLBACK find_dialog(HWND window, LPARAM data) {
  wchar_t name[64];
  if (IsWindowVisible(window) && GetClassNameW(window, name, 64) && std::wstring(name) == L"#32770") {
    reinterpret_cast<found_dialog*>(data)->window = window;
    return FALSE;
  }
  return TRUE;
}

// The dialog that thread shows, once it is there (a minute at most).
HWND await_dialog(DWORD thread) {
  found_dialog found;
  for (int i = 0; i < 6000 && found.window == nullptr; ++i) {
    EnumThreadWindows(thread, find_dialog, reinterpret_cast<LPARAM>(&found));
    if (found.window == nullptr) Sleep(10);
  }
  return found.window;
}

// The edit control where the file name is typed.
HWND name_edit(HWND dialog) {
  if (HWND box = GetDlgItem(dialog, name_box_id)) {
    if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr)) return edit;
    if (HWND combo = FindWindowExW(box, nullptr, L"ComboBox", nullptr)) {
      return FindWindowExW(combo, nullptr, L"Edit", nullptr);
    }
  }
  return GetDlgItem(dialog, name_edit_id);
}

// Selects a file type as a user does: the list tells the dialog of the new selection.
void choose_type(HWND dialog, int row) {
  HWND types = GetDlgItem(dialog, type_box_id);
  SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  for (int code : {CBN_SELCHANGE, CBN_SELENDOK})
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(type_box_id, static_cast<WORD>(code)), reinterpret_cast<LPARAM>(types));
}

void press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// Runs drive(dialog) on a second thread while show() runs on this one.
template <typename Show>
auto with_driver(const std::function<void(HWND)>& drive, Show show) {
  const DWORD shower = GetCurrentThreadId();
  bool found = false;
  std::thread driver([&] {
    HWND dialog = await_dialog(shower);
    found = dialog != nullptr;
    if (found) drive(dialog);
  });
  auto result = show();
  driver.join();
  EXPECT_TRUE(found) << "no dialog appeared";
  return result;
}

// The box last seen open, and whether a window was enabled again while that box still existed:
// only then can Windows give the activation back to it when the box goes.
std::atomic<HWND> open_box{nullptr};
std::atomic<HWND> owner_watched{nullptr};
std::atomic<bool> enabled_before_box_went{false};

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ENABLE && wparam && window == owner_watched.load()) {
    enabled_before_box_went = IsWindow(open_box.load()) != FALSE;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND make_window(const wchar_t* title, DWORD ex_style, bool shown) {
  static const ATOM window_class = [] {
    WNDCLASSW c{};
    c.lpfnWndProc = plain_proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = L"QorDialogTestWindow";
    return RegisterClassW(&c);
  }();
  HWND window = CreateWindowExW(ex_style, MAKEINTATOM(window_class), title, WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (shown) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

void pump_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

bool is_topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The launcher's windows as a box finds them: one in the foreground, other visible ones (one of them
// staying on top), a hidden one and one that is disabled already.
struct launcher_windows : ::testing::Test {
  HWND main = nullptr, other = nullptr, on_top = nullptr, hidden = nullptr, disabled = nullptr;

  void SetUp() override {
    main = make_window(L"Hauptfenster", 0, true);
    owner_watched = main;
    other = make_window(L"Nebenfenster", 0, true);
    on_top = make_window(L"Immer oben", WS_EX_TOPMOST, true);
    hidden = make_window(L"Verborgen", 0, false);
    disabled = make_window(L"Gesperrt", 0, true);
    EnableWindow(disabled, FALSE);
    SetForegroundWindow(main);
    pump_messages();
    ASSERT_EQ(GetForegroundWindow(), main);
    ASSERT_TRUE(is_topmost(on_top));
  }
  void TearDown() override {
    for (HWND w : {main, other, on_top, hidden, disabled}) DestroyWindow(w);
    pump_messages();
  }

  // While a box is open: what it found and changed.
  struct seen {
    HWND owner = nullptr;
    bool main_enabled = true, other_enabled = true, on_top_enabled = true, hidden_enabled = false;
    bool on_top_topmost = true;
    std::wstring title;
  };
  seen look(HWND dialog) const {
    seen s;
    open_box = dialog;
    enabled_before_box_went = false;
    s.owner = GetWindow(dialog, GW_OWNER);
    s.main_enabled = IsWindowEnabled(main);
    s.other_enabled = IsWindowEnabled(other);
    s.on_top_enabled = IsWindowEnabled(on_top);
    s.hidden_enabled = IsWindowEnabled(hidden);
    s.on_top_topmost = is_topmost(on_top);
    s.title = text_of(dialog);
    return s;
  }
  void expect_modal(const seen& s, HWND owner) const {
    EXPECT_EQ(s.owner, owner);
    EXPECT_FALSE(s.main_enabled);
    EXPECT_FALSE(s.other_enabled);
    EXPECT_FALSE(s.on_top_enabled);
    EXPECT_TRUE(s.hidden_enabled) << "only visible windows are disabled";
    EXPECT_FALSE(s.on_top_topmost);
  }
  void expect_restored() const {
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_TRUE(IsWindowEnabled(on_top));
    EXPECT_TRUE(IsWindowEnabled(hidden));
    EXPECT_FALSE(IsWindowEnabled(disabled)) << "a window that was disabled before stays so";
    EXPECT_TRUE(is_topmost(on_top));
  }
};

// ---- Message box ----

TEST_F(launcher_windows, message_box_is_modal_to_the_launcher) {
  struct box_case { unsigned flags; int button; int result; };
  const box_case cases[] = {{0x34, IDYES, 6}, {0x34, IDNO, 7}, {0x40, IDOK, 1}, {0x10, IDOK, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    seen s;
    const int result = with_driver(
        [&](HWND box) {
          s = look(box);
          press(box, c.button);
        },
        [&] { return rt_message_box(u"QOR - Tolvane", u"Möchten Sie den Computer wirklich neu starten?", c.flags); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(s.title, L"QOR - Tolvane");
    expect_modal(s, main);
    expect_restored();
    EXPECT_TRUE(enabled_before_box_went) << "the box enables its owner itself before it goes";
    EXPECT_EQ(GetForegroundWindow(), main) << "the owner is active again, not another program's window";
  }
}

// The foreground window is another program's: the box has no owner, and still disables ours.
TEST_F(launcher_windows, message_box_owns_nothing_of_another_program) {
  temp_folder dir;
  const fs::path record = dir / "window.txt";
  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, 32768);
  const fs::path helper = fs::path(std::wstring(self, n)).parent_path() / "foreground_window.exe";
  ASSERT_TRUE(fs::exists(helper));
  SetEnvironmentVariableW(L"QOR_RECORD_FILE", record.wstring().c_str());
  std::wstring line = L"\"" + helper.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  SetEnvironmentVariableW(L"QOR_RECORD_FILE", nullptr);
  CloseHandle(process.hThread);
  for (int i = 0; i < 6000 && !fs::exists(record); ++i) Sleep(10);
  const std::string bytes = read_bytes(record);
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  HWND foreign = text.empty() ? nullptr : reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(text)));
  ASSERT_NE(foreign, nullptr);
  for (int i = 0; i < 6000 && GetForegroundWindow() != foreign; ++i) Sleep(10);
  ASSERT_EQ(GetForegroundWindow(), foreign);

  seen s;
  with_driver(
      [&](HWND box) {
        s = look(box);
        press(box, IDOK);
      },
      [&] { return rt_message_box(u"QOR", u"Hinweis", 0x40); });
  EXPECT_EQ(s.owner, nullptr);
  EXPECT_FALSE(s.main_enabled);
  EXPECT_FALSE(s.other_enabled);
  EXPECT_FALSE(s.on_top_topmost);
  expect_restored();

  PostMessageW(foreign, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hProcess);
}

// ---- Open-file dialog ----

struct file_dialog : launcher_windows {
  temp_folder dir;
  std::u16string folder = u16(dir.path);
  std::wstring start_folder;

  void SetUp() override {
    launcher_windows::SetUp();
    write_bytes(dir / "Bild.png", "png");
    write_bytes(dir / "Text.txt", "txt");
    fs::create_directory(dir / "sub");
    write_bytes(dir / "sub" / "Tief.txt", "t");
    start_folder = current_folder();
  }
  void TearDown() override {
    EXPECT_EQ(current_folder(), start_folder) << "the dialog leaves the current folder as it was";
    SetCurrentDirectoryW(start_folder.c_str());
    launcher_windows::TearDown();
  }

  // Opens the dialog; the driver sees the name box, types name into it (unless empty) and presses button.
  std::u16string choose(const std::u16string& default_path, const std::u16string& filter, int index,
                        const std::wstring& name, int button, std::wstring* name_shown = nullptr,
                        seen* seen_open = nullptr) {
    return with_driver(
        [&](HWND dialog) {
          HWND edit = name_edit(dialog);
          if (name_shown) *name_shown = text_of(edit);
          if (seen_open) *seen_open = look(dialog);
          if (!name.empty()) SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
          press(dialog, button);
        },
        [&] { return rt_file_open_dialog(u"Grafik-Datei wählen", default_path, filter, index); });
  }
};

TEST_F(file_dialog, default_path_gives_folder_and_name) {
  struct start_case {
    std::u16string default_path;
    std::wstring shown;  // in the name box
    std::wstring typed;  // then typed there, when not empty
    std::u16string chosen;
  };
  const start_case cases[] = {
      {folder + u"\\Bild.png", L"Bild.png", L"", folder + u"\\Bild.png"},
      {folder + u"\\*.png", L"", L"Bild.png", folder + u"\\Bild.png"},  // a pattern is no name
      {folder + u"\\", L"", L"Text.txt", folder + u"\\Text.txt"},         // the folder, an empty box
      {folder + u"\\sub\\Tief.txt", L"Tief.txt", L"", folder + u"\\sub\\Tief.txt"},
      {folder + u"\\Neu.txt", L"Neu.txt", L"", folder + u"\\Neu.txt"},  // only the folder must exist
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(wide(c.default_path)));
    std::wstring shown = L"?";
    const std::u16string chosen = choose(c.default_path, u"Alle Dateien|*.*", 0, c.typed, IDOK, &shown);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(current_folder(), start_folder);
  }
}

TEST_F(file_dialog, cancelled_gives_the_empty_text) {
  EXPECT_EQ(choose(folder + u"\\Bild.png", u"Alle|*.*", 0, L"", IDCANCEL), u"");
}

TEST_F(file_dialog, is_modal_like_a_message_box) {
  seen s;
  choose(folder + u"\\Bild.png", u"Alle|*.*", 0, L"", IDCANCEL, nullptr, &s);
  expect_modal(s, main);
  expect_restored();
}

// Navigating into another folder inside the dialog moves the current folder on some systems.
TEST_F(file_dialog, current_folder_stays_after_navigating) {
  const std::wstring sub = wide(folder + u"\\sub");
  const std::u16string chosen = with_driver(
      [&](HWND dialog) {
        HWND edit = name_edit(dialog);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sub.c_str()));
        press(dialog, IDOK);
        // A folder typed in is opened, and the box emptied for a name in it.
        for (int i = 0; i < 6000 && !text_of(edit).empty(); ++i) Sleep(10);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Tief.txt"));
        press(dialog, IDOK);
      },
      [&] { return rt_file_open_dialog(u"", folder + u"\\", u"Alle|*.*", 0); });
  EXPECT_EQ(chosen, folder + u"\\sub\\Tief.txt");
}

TEST_F(file_dialog, path_beyond_260_comes_back_whole) {
  // 263 characters: beyond the old limit of 260. Longer typed names crash Wine's dialog itself.
  const std::size_t length = 263;
  const std::u16string base = folder + u"\\";
  const std::u16string name = u"\\lang.txt";
  const std::u16string deep = base + std::u16string(length - base.size() - name.size(), u'd');
  ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + wide(deep)).c_str(), nullptr));
  const std::u16string file = deep + name;
  ASSERT_EQ(file.size(), length);
  HANDLE h = CreateFileW((L"\\\\?\\" + wide(file)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);

  EXPECT_EQ(choose(folder + u"\\", u"Alle|*.*", 0, wide(file), IDOK), file);

  DeleteFileW((L"\\\\?\\" + wide(file)).c_str());
  RemoveDirectoryW((L"\\\\?\\" + wide(deep)).c_str());
}

TEST_F(file_dialog, filter_shown_first_and_the_one_chosen) {
  const std::u16string filter = u"Text|*.txt|Bilder|*.png;*.jpg|Alle Dateien|*.*";
  struct filter_case {
    int index;
    int shown;   // the type list's selection when the dialog opens
    int chosen;  // selected by the driver before OK; -1 for none
    int remembered;
  };
  const filter_case cases[] = {{1, 1, -1, 1}, {1, 1, 0, 0}, {2, 2, -1, 2}, {7, 0, -1, 0}, {-1, 0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    LRESULT shown = -2;
    const std::u16string chosen = with_driver(
        [&](HWND dialog) {
          HWND types = GetDlgItem(dialog, type_box_id);
          shown = SendMessageW(types, CB_GETCURSEL, 0, 0);
          if (c.chosen >= 0) choose_type(dialog, c.chosen);
          SendMessageW(name_edit(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Text.txt"));
          press(dialog, IDOK);
        },
        [&] { return rt_file_open_dialog(u"Datei", folder + u"\\", filter, c.index); });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(chosen, folder + u"\\Text.txt");
    EXPECT_EQ(rt_file_open_dialog_filter(), c.remembered);
  }
  // A cancelled dialog leaves the remembered filter as it was.
  with_driver(
      [&](HWND dialog) {
        choose_type(dialog, 0);
        press(dialog, IDCANCEL);
      },
      [&] { return rt_file_open_dialog(u"Datei", folder + u"\\", filter, 2); });
  EXPECT_EQ(rt_file_open_dialog_filter(), 1);
}

}  // namespace
