#pragma once
// A small program that the launcher starts in place of an entry's program or the web link's
// address: it writes its command line and working folder to "<its file name>.txt" beside itself
// and ends (tests/win/standins/start_record.cpp).
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "launcher_driver.h"

struct recorded_start {
  std::wstring command_line;
  std::wstring folder;  // the working folder it was started in
};

// Copies the recorder to root\relative (folders made as needed).
inline bool place_recorder(const launcher_folder& folder, const std::filesystem::path& relative) {
  // Unset, the record goes beside the copy.
  SetEnvironmentVariableW(L"QOR_RECORD_DIR", nullptr);
  const std::filesystem::path target = folder.root / relative;
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  return std::filesystem::copy_file(windows_path(QOR_RECORDER_EXE), target, ec) && !ec;
}

// Every start of the recorder at that path so far, in order.
inline std::vector<recorded_start> recorded_starts(const std::filesystem::path& recorder) {
  std::vector<recorded_start> starts;
  const auto bytes = read_bytes(recorder.wstring() + L".txt");
  if (!bytes) return starts;
  std::wstring text(bytes->size() / 2, L'\0');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<wchar_t>(static_cast<unsigned char>((*bytes)[2 * i]) |
                                   static_cast<unsigned char>((*bytes)[2 * i + 1]) << 8);
  size_t at = 0;
  for (size_t end; (end = text.find(L'\n', at)) != std::wstring::npos; at = end + 1) {
    const std::wstring line = text.substr(at, end - at);
    const size_t first = line.find(L'|');
    const size_t last = line.rfind(L'|');
    if (line.rfind(L"start|", 0) != 0 || last == first) continue;
    starts.push_back({line.substr(first + 1, last - first - 1), line.substr(last + 1)});
  }
  return starts;
}

// The command line less the program's own path (quoted or not) and the blank after it.
inline std::wstring arguments_of(const std::wstring& command_line, std::wstring& program) {
  size_t end = 0;
  if (!command_line.empty() && command_line[0] == L'"') {
    end = command_line.find(L'"', 1);
    if (end == std::wstring::npos) end = command_line.size();
    program = command_line.substr(1, end - 1);
    ++end;
  } else {
    end = command_line.find(L' ');
    if (end == std::wstring::npos) end = command_line.size();
    program = command_line.substr(0, end);
  }
  while (end < command_line.size() && command_line[end] == L' ') ++end;
  return command_line.substr(end);
}

// The same path, whatever the case of its letters and whichever slash parts it.
inline bool same_path(std::wstring a, std::wstring b) {
  for (std::wstring* p : {&a, &b})
    for (wchar_t& c : *p)
      if (c == L'/') c = L'\\';
  return _wcsicmp(a.c_str(), b.c_str()) == 0;
}
