// The administrator check seen from outside: the launcher started with a stand-in "net" first on
// its search path, answering as an administrator or as a plain user; the START button's balloon
// tells the result once the pointer has moved over the launcher. The balloon's text is read from
// the launcher's tooltip window through memory of the launcher's own, where the tooltip window
// writes it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "launcher_run.h"
#include "real_input.h"

namespace {

namespace fs = std::filesystem;

// A new empty folder for one row, removed afterwards.
struct fresh_folder {
  fs::path path;
  fresh_folder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("qor-admin-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~fresh_folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fresh_folder(const fresh_folder&) = delete;
  fresh_folder& operator=(const fresh_folder&) = delete;
};

// One environment variable set for the launchers started meanwhile, and put back afterwards.
struct scoped_env {
  std::wstring name;
  std::optional<std::wstring> before;
  scoped_env(const wchar_t* variable, const std::wstring& value) : name(variable) {
    wchar_t old[32768];
    SetLastError(0);
    const DWORD n = GetEnvironmentVariableW(variable, old, 32768);
    if (n > 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND) before = std::wstring(old, n);
    SetEnvironmentVariableW(variable, value.c_str());
  }
  ~scoped_env() { SetEnvironmentVariableW(name.c_str(), before ? before->c_str() : nullptr); }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;
};

std::wstring current_env(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD n = GetEnvironmentVariableW(name, value, 32768);
  return n < 32768 ? std::wstring(value, n) : std::wstring();
}

// The text of the tool that tooltip window tooltip has for window tool, read in the process that
// owns them; nothing when that process cannot be reached.
std::optional<std::wstring> remote_tool_text(DWORD process_id, HWND tooltip, HWND tool) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
  if (!process) return std::nullopt;
  constexpr std::size_t text_units = 1024;
  const std::size_t size = sizeof(TTTOOLINFOW) + text_units * sizeof(wchar_t);
  auto* remote = static_cast<unsigned char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                                            PAGE_READWRITE));
  std::optional<std::wstring> text;
  if (remote) {
    auto* remote_text = reinterpret_cast<wchar_t*>(remote + sizeof(TTTOOLINFOW));
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = tool;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = remote_text;
    const std::vector<wchar_t> empty(text_units, L'\0');
    DWORD_PTR answer = 0;
    if (WriteProcessMemory(process, remote, &info, sizeof info, nullptr) &&
        WriteProcessMemory(process, remote_text, empty.data(), text_units * sizeof(wchar_t), nullptr) &&
        SendMessageTimeoutW(tooltip, TTM_GETTEXTW, text_units, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                            5000, &answer)) {
      std::vector<wchar_t> got(text_units, L'\0');
      if (ReadProcessMemory(process, remote_text, got.data(), text_units * sizeof(wchar_t), nullptr)) {
        got.back() = L'\0';
        text = std::wstring(got.data());
      }
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return text;
}

struct start_balloon {
  HWND tooltip = nullptr;  // the launcher's tooltip window that has a tool for the START button
  std::wstring text;
};

// The START button's balloon; none while no tooltip window has a tool for it.
start_balloon find_start_balloon(const launcher_process& p) {
  HWND start_button = GetDlgItem(p.main, 34);
  for (const top_window& w : process_windows(p.info.dwProcessId)) {
    if (_wcsicmp(w.class_name.c_str(), L"tooltips_class32") != 0) continue;
    const std::optional<std::wstring> text = remote_tool_text(p.info.dwProcessId, w.hwnd, start_button);
    if (text && !text->empty()) return {w.hwnd, *text};
  }
  return {};
}

std::vector<std::wstring> net_start_lines(const fs::path& record) {
  const std::string bytes = read_bytes(record).value_or("");
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  std::vector<std::wstring> starts;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find(L'\n', at)) != std::wstring::npos; at = end + 1)
    if (text.compare(at, 6, L"start|") == 0) starts.push_back(text.substr(at, end - at));
  return starts;
}

TEST(launcher_admin_check, the_start_button_balloon_tells_what_net_user_answered) {
  struct row {
    const char* what;
    const wchar_t* user;
    const wchar_t* answer;  // of the stand-in
    const wchar_t* balloon;
  };
  const row rows[] = {
      {"member of the administrators group", L"anna", L"admin", L":-) Adminrechte vorhanden."},
      {"plain user", L"bert", L"user", L":-( Adminrechte nicht vorhanden."},
      {"an account named Admin", L"Admin", L"user", L":-) Adminrechte vorhanden."},
      {"a user name with a quotation mark asks nobody", L"an\"na", L"admin", L":-( Adminrechte nicht vorhanden."},
  };
  const fs::path net_folder = fs::path(windows_path(QOR_NET_STAND_IN_EXE)).parent_path();
  const scoped_env path(L"PATH", net_folder.wstring() + L";" + current_env(L"PATH"));
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh_folder temp;
    fresh_folder records;
    const scoped_env user(L"USERNAME", r.user);
    const scoped_env answer(L"QOR_NET_ANSWER", r.answer);
    const scoped_env temp_dir(L"TEMP", temp.path.wstring());
    const scoped_env record_dir(L"QOR_RECORD_DIR", records.path.wstring());

    launcher_run run;
    ASSERT_TRUE(run.start());
    // The check is over before the main window shows: asked once or not at all, both files gone.
    const bool asked = std::wstring(r.user).find(L'"') == std::wstring::npos;
    EXPECT_EQ(net_start_lines(records.path / "net.exe.txt").size(), asked ? 1u : 0u);
    EXPECT_TRUE(fs::is_empty(temp.path));

    ASSERT_TRUE(bring_window_to_front(run.process.main));
    const RECT button = read_control(run.process.main, 34).rect;
    const RECT client = client_on_screen(run.process.main);
    const int x = client.left + (button.left + button.right) / 2;
    const int y = client.top + (button.top + button.bottom) / 2;
    start_balloon balloon;
    // Each move over the button is a mouse move that the main loop registers the tools on.
    EXPECT_TRUE(wait_for([&] {
      pointer_to(x + static_cast<int>(GetTickCount64() % 3), y);
      balloon = find_start_balloon(run.process);
      return balloon.tooltip != nullptr;
    }));
    EXPECT_EQ(balloon.text, r.balloon);
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
