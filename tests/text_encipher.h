#pragma once
// The inverse of text_decipher, for tests and for making the About lines that the program stores:
// each pair is the plain character XOR the key character XOR the pair before it (the start value
// before the first). Plain and key characters must lie below 256.
#include <string>

#include "text_decipher.h"

inline std::u16string text_encipher(const std::u16string& plain, const std::u16string& key) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  std::u16string hex;
  unsigned chain = text_decipher_start;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const unsigned key_code = key.empty() ? 0u : key[i % key.size()];
    const unsigned value = (plain[i] ^ key_code ^ chain) & 0xFFu;
    hex.push_back(digits[value >> 4]);
    hex.push_back(digits[value & 15u]);
    chain = value;
  }
  return hex;
}
