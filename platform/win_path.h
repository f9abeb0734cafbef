#pragma once
// Paths at the Win32 boundary. Windows only.
#include <string>

// path as the wide-character API takes it. Paths too long for the plain form get the "\\?\" prefix
// (after the system has made them absolute, since the prefix switches off its handling of "/" and "..").
std::wstring win_path(const std::u16string& path);
std::u16string from_win(const wchar_t* text, std::size_t size);
