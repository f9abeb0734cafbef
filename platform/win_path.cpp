#include "win_path.h"

#include <windows.h>

namespace {

// CreateDirectoryW's limit (MAX_PATH less room for an 8.3 name) is the lowest of the plain form.
constexpr std::size_t plain_limit = MAX_PATH - 12;

bool starts_with(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

std::wstring full_path(const std::wstring& path) {
  const DWORD need = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (need == 0) return {};
  std::wstring full(need, L'\0');
  const DWORD got = GetFullPathNameW(path.c_str(), need, full.data(), nullptr);
  if (got == 0 || got >= need) return {};
  full.resize(got);
  return full;
}

}  // namespace

std::wstring win_path(const std::u16string& path) {
  std::wstring wide(reinterpret_cast<const wchar_t*>(path.data()), path.size());
  if (wide.size() < plain_limit || starts_with(wide, L"\\\\?\\") || starts_with(wide, L"\\\\.\\")) return wide;
  const std::wstring full = full_path(wide);
  if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') return L"\\\\?\\" + full;
  if (starts_with(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return wide;
}

std::u16string from_win(const wchar_t* text, std::size_t size) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), size);
}
