#pragma once
// UTF-8 / Latin-1 / UTF-16 conversions. Bad input never fails: what cannot be decoded becomes U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 bytes [data, data+size) decoded to UTF-16. Invalid sequences, bytes 0 and
// encoded surrogates each give U+FFFD; decoding goes on with the next byte.
void utf8_append_utf16(std::u16string& out, const char* data, std::size_t size);
// The same into out, which must have room for size units; returns the units written.
std::size_t utf8_decode_to(char16_t* out, const char* data, std::size_t size);
std::u16string utf8_to_utf16(std::string_view bytes);

// Appends text encoded as UTF-8. An unpaired surrogate is written as U+FFFD.
void utf16_append_utf8(std::string& out, std::u16string_view text);
std::string utf16_to_utf8(std::u16string_view text);

// ISO 8859-1: each byte is the character of the same number (byte 0 gives U+FFFD).
void latin1_append_utf16(std::u16string& out, const char* data, std::size_t size);
std::size_t latin1_decode_to(char16_t* out, const char* data, std::size_t size);
