#pragma once
// Drives the launcher as a separate process, as a user would: a folder of its own with the program
// and a project, the program started there, its windows, controls and menus read from outside, keys,
// clicks and menu commands given to it, and its end with the exit code.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- The program's folder ----

struct launcher_folder {
  std::filesystem::path root;  // holds the program file and "Public\Data\..."
};

// A Unix path of the build (drive Z: under Wine) as a Windows path; a Windows path stays as it is.
std::wstring windows_path(std::string_view path);
// A new empty folder under the temporary folder, with the program file copied into it.
bool make_launcher_folder(launcher_folder& folder, const std::wstring& program_file);
void remove_launcher_folder(launcher_folder& folder);
std::filesystem::path program_file(const launcher_folder& folder);
std::filesystem::path data_dir(const launcher_folder& folder);      // root\Public\Data
std::filesystem::path project_file(const launcher_folder& folder);  // ...\System\QOR.dat
// Writes bytes to a file below root (folders made as needed).
bool write_file(const launcher_folder& folder, const std::filesystem::path& relative, std::string_view bytes);
// Copies tests/fixtures/projects/<name>/ (everything under it) into root.
bool copy_fixture_project(launcher_folder& folder, const std::filesystem::path& fixtures_dir, const std::string& name);
// The file's bytes, or nothing when it does not exist.
std::optional<std::string> read_bytes(const std::filesystem::path& file);
// Every file and folder below root, as relative paths, sorted.
std::vector<std::string> folder_listing(const launcher_folder& folder);

// A project file as the settings service writes one: byte-order mark, an empty line, then the
// lines (UTF-8), each ended by CR LF.
std::string project_text(std::initializer_list<std::string_view> lines);
// An uncompressed BMP of one colour: 24 or 32 bits per pixel, or 8 bits with a palette.
std::string solid_bmp(int width, int height, int bits, COLORREF colour);

// ---- The process ----

struct launcher_process {
  PROCESS_INFORMATION info{};
  HWND main = nullptr;  // the visible top-level window with the title asked for
  DWORD thread = 0;     // the thread that owns it
};

// Starts the program file and waits at most ms for its main window: a visible top-level window of
// the process whose title is title. False (process left running for end_launcher) if none came.
bool start_launcher(launcher_process& p, const std::filesystem::path& program, const std::wstring& title,
                    DWORD ms = 15000);
// Waits at most ms for the process to end; true with its exit code if it did.
bool wait_for_exit(const launcher_process& p, DWORD ms, DWORD& exit_code);
// Ends the process if it still runs (exit code 99), and closes the handles.
void end_launcher(launcher_process& p);

struct top_window {
  HWND hwnd;
  std::wstring title;
  std::wstring class_name;
  bool visible;
};
// The process's top-level windows, in the system's Z order.
std::vector<top_window> process_windows(DWORD process_id);

// ---- Reading from outside ----

std::wstring window_title(HWND hwnd);
RECT outer_rect(HWND hwnd);        // screen coordinates
RECT client_on_screen(HWND hwnd);  // the client area in screen coordinates
SIZE client_size(HWND hwnd);

struct layered_state {
  bool layered = false;  // WS_EX_LAYERED set
  bool alpha_set = false;
  BYTE alpha = 0;
};
layered_state layered_alpha(HWND hwnd);

struct control_state {
  bool exists = false;
  bool visible = false;  // WS_VISIBLE of the control itself
  bool enabled = false;
  RECT rect{};        // relative to the client area of the main window
  std::wstring text;  // WM_GETTEXT
};
control_state read_control(HWND main, int number);
std::vector<std::wstring> list_rows(HWND main, int number);
int list_selection(HWND main, int number);  // LB_GETCURSEL: -1 when none
// The number of the control that has the keyboard focus (a child of a control counts as that
// control); -1 when the focus is on no control of the main window.
int focused_control(const launcher_process& p);

// ---- Menus ----

struct menu_entry {
  int level = 0;
  int id = 0;
  bool separator = false;
  bool submenu = false;
  bool disabled = false;  // MFS_DISABLED or MFS_GRAYED
  bool checked = false;
  bool has_icon = false;  // a check-mark picture
  std::wstring text;
};
// The menu bar of the main window (menu == nullptr) or the menu of that handle, every item with
// its submenus depth first. Reads directly when the system lets another process do so, else through
// the probe DLL hooked into the program's thread. Nothing when it cannot be read.
std::optional<std::vector<menu_entry>> read_menu(const launcher_process& p, HMENU menu = nullptr);
// The same, always through the probe.
std::optional<std::vector<menu_entry>> read_menu_through_probe(const launcher_process& p, HMENU menu = nullptr);
// The items of one level below a title: the items that follow entry index i and lie deeper.
std::vector<menu_entry> menu_children(const std::vector<menu_entry>& all, size_t i);

// ---- Input ----

// Posts the menu command as a chosen menu item does.
void send_command(HWND main, int command);
// Asks the window to close (WM_CLOSE), as the close box does, without touching the mouse.
void request_close(HWND main);
// The close box, found by asking the window what lies where; (-1, -1) when there is none.
POINT close_box(HWND hwnd);
// Brings the window to the front with the keyboard focus; true once the system says so.
bool bring_window_to_front(HWND hwnd);
// Keys pressed in order and released in reverse order, through the system's input.
void press(std::initializer_list<WORD> keys);
void click(POINT screen_point);
void right_click(POINT screen_point);
// The popup menu that the process shows now (a visible window of the system's menu class) and the
// menu it shows; nullptr when none is open.
HWND open_popup_window(DWORD process_id);
HMENU popup_menu_of(HWND popup_window);

// Characters typed on the keyboard, as a user types them (each as a Unicode key press).
void type_text(const std::wstring& text);

// ---- Texts ----

// UTF-8 (as project files hold their texts) as UTF-16.
std::wstring wide(const std::string& utf8);

// ---- For a person to look at ----

// Writes the window as it shows on the screen to a PNG file (folders made as needed).
bool save_screenshot(HWND hwnd, const std::filesystem::path& png_file);

// Waits at most ms until the condition holds, trying every few milliseconds.
template <class Condition>
bool wait_for(Condition condition, DWORD ms = 5000) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(5);
  }
}
