#pragma once
// Turns a text stored as hexadecimal digit pairs back into its characters: each pair is combined
// with one key character (the key is used over and over) and with the pair before it.
#include <cstdint>
#include <string>

// The chaining value the first pair is combined with, since it has no pair before it.
inline constexpr std::uint8_t text_decipher_start = 0xA7;

// One character for each pair of digits. A digit counts 0-15 for "0"-"9" and "A"-"F" (also "a"-"f");
// any other character counts 0, and a lone digit at the end makes no character. With an empty key
// the key character counts 0.
std::u16string text_decipher(const std::u16string& hex_text, const std::u16string& key);
