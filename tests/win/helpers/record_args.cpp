// Test helper: records how it was started, into the file named by QOR_RECORD_FILE, and ends.
// QOR_RECORD_DELAY_MS makes it wait that long first, so that a caller can tell whether it waited.
// Record lines (UTF-16): command line, current folder, STARTF_USESHOWWINDOW set (0/1), wShowWindow,
// console window present (0/1), console window visible (0/1).
#include <windows.h>

#include <string>

namespace {

std::wstring env(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD n = GetEnvironmentVariableW(name, value, 32768);
  return n > 0 && n < 32768 ? std::wstring(value, n) : std::wstring();
}

}  // namespace

int main() {
  const std::wstring target = env(L"QOR_RECORD_FILE");
  if (target.empty()) return 2;
  const std::wstring delay = env(L"QOR_RECORD_DELAY_MS");
  if (!delay.empty()) Sleep(static_cast<DWORD>(std::stoul(delay)));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  wchar_t folder[32768];
  const DWORD folder_size = GetCurrentDirectoryW(32768, folder);
  HWND console = GetConsoleWindow();

  std::wstring record;
  record += GetCommandLineW() + std::wstring(L"\n");
  record += std::wstring(folder, folder_size) + L"\n";
  record += std::to_wstring((startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0) + L"\n";
  record += std::to_wstring(startup.wShowWindow) + L"\n";
  record += std::to_wstring(console != nullptr ? 1 : 0) + L"\n";
  record += std::to_wstring(console != nullptr && IsWindowVisible(console) ? 1 : 0) + L"\n";

  // Written under another name and renamed, so that a reader never sees half a record.
  const std::wstring partial = target + L".part";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, record.data(), static_cast<DWORD>(record.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
  if (!ok || !MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return 4;
  return 0;
}
