#pragma once
// The text functions of the platform layer. Positions count from 1, lengths in UTF-16 units.
#include <cstdint>
#include <string>

std::int64_t rt_str_len(const std::u16string& text);
std::u16string rt_str_left(const std::u16string& text, std::int64_t n);
std::u16string rt_str_right(const std::u16string& text, std::int64_t n);
std::u16string rt_str_mid(const std::u16string& text, std::int64_t start, std::int64_t length);
// Position of the first occurrence at or after start; 0 when none or either text is empty.
// Mode 1 ignores case (single-character lower-casing of the system).
std::int64_t rt_str_find_mode(const std::u16string& text, const std::u16string& searched, std::int64_t start, int mode);
std::u16string rt_str_lower(const std::u16string& text);
std::u16string rt_str_replace(const std::u16string& text, const std::u16string& searched, const std::u16string& replacement);
std::u16string rt_str_replace_from(const std::u16string& text, const std::u16string& searched,
                                   const std::u16string& replacement, int mode, std::int64_t start);
// Leading number: blanks and tabs, optional sign, then "$" hex, "%" binary or decimal digits.
// Saturates at the limits of 64 bits instead of wrapping.
std::int64_t rt_str_to_int(const std::u16string& text);
std::u16string rt_str_from_int(std::int64_t number);
std::u16string rt_str_from_char(std::uint32_t code);
std::u16string rt_str_spaces(std::int64_t n);
int rt_str_equal(const std::u16string& a, const std::u16string& b);
int rt_str_less(const std::u16string& a, const std::u16string& b);

// The system's lower-casing of one UTF-16 unit: CharLowerW on Windows, an equivalent table natively.
char16_t text_lower_char(char16_t c);

// ASCII-only helpers for names that compare without regard to the case of A to Z.
inline char16_t ascii_fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }
