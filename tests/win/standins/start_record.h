#pragma once
// Shared by the stand-ins: each appends one line per event to "<its own file name>.txt" in the
// folder named by QOR_RECORD_DIR (beside itself when that is not set). Lines are UTF-16, ended by
// "\n"; CR and LF inside a field are written as "\r" and "\n" so that a line stays one line.
#include <windows.h>

#include <string>

inline std::wstring stand_in_env(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD n = GetEnvironmentVariableW(name, value, 32768);
  return n > 0 && n < 32768 ? std::wstring(value, n) : std::wstring();
}

inline std::wstring stand_in_record_file() {
  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, 32768);
  const std::wstring path(self, n);
  const std::size_t cut = path.find_last_of(L"\\/");
  std::wstring dir = stand_in_env(L"QOR_RECORD_DIR");
  if (dir.empty()) dir = path.substr(0, cut);
  return dir + L"\\" + path.substr(cut + 1) + L".txt";
}

inline std::wstring stand_in_escaped(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c == L'\r') out += L"\\r";
    else if (c == L'\n') out += L"\\n";
    else out += c;
  }
  return out;
}

// One write per line, appended: a reader sees whole lines only.
inline void stand_in_record(const std::wstring& line) {
  HANDLE file = CreateFileW(stand_in_record_file().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::wstring whole = line + L"\n";
  DWORD written = 0;
  WriteFile(file, whole.data(), static_cast<DWORD>(whole.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
}

// "start|<command line>|<current folder>"
inline void stand_in_record_start() {
  wchar_t folder[32768];
  const DWORD n = GetCurrentDirectoryW(32768, folder);
  stand_in_record(L"start|" + stand_in_escaped(GetCommandLineW()) + L"|" + std::wstring(folder, n));
}
