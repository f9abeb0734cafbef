#include <windows.h>

#include <iterator>

#include "profile_api.h"

namespace {

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

bool profile_api_present() { return true; }

std::u16string profile_read(const std::u16string& path, const std::u16string& group, const std::u16string& key,
                            const std::u16string& fallback) {
  // Descriptions are at most a few hundred characters; a longer value would come back cut.
  wchar_t buffer[4096];
  const DWORD n = GetPrivateProfileStringW(wide(group).c_str(), wide(key).c_str(), wide(fallback).c_str(), buffer,
                                           static_cast<DWORD>(std::size(buffer)), wide(path).c_str());
  return std::u16string(buffer, buffer + n);
}

std::vector<std::u16string> profile_keys(const std::u16string& path, const std::u16string& group) {
  // Without a key the profile API lists the group's keys, each ended by a zero, the list by another;
  // a list that fills the buffer may have been cut, so it is asked again with more room.
  std::vector<wchar_t> buffer(1 << 16);
  DWORD n = 0;
  for (;;) {
    n = GetPrivateProfileStringW(wide(group).c_str(), nullptr, L"", buffer.data(), static_cast<DWORD>(buffer.size()),
                                 wide(path).c_str());
    if (n + 2 < buffer.size()) break;
    buffer.resize(buffer.size() * 2);
  }
  std::vector<std::u16string> keys;
  for (DWORD at = 0; at < n;) {
    DWORD end = at;
    while (end < n && buffer[end] != 0) ++end;
    keys.emplace_back(buffer.data() + at, buffer.data() + end);
    at = end + 1;
  }
  return keys;
}
