#include "text_decipher.h"

namespace {

unsigned hex_digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<unsigned>(c - u'0');
  if (c >= u'A' && c <= u'F') return static_cast<unsigned>(c - u'A' + 10);
  if (c >= u'a' && c <= u'f') return static_cast<unsigned>(c - u'a' + 10);
  return 0;
}

}  // namespace

std::u16string text_decipher(const std::u16string& hex_text, const std::u16string& key) {
  std::u16string plain;
  plain.reserve(hex_text.size() / 2);
  std::size_t key_pos = 0;
  unsigned chain = text_decipher_start;
  for (std::size_t i = 0; i + 1 < hex_text.size(); i += 2) {
    if (key_pos >= key.size()) key_pos = 0;
    const unsigned key_code = key.empty() ? 0u : key[key_pos];
    const unsigned value = hex_digit(hex_text[i]) * 16 + hex_digit(hex_text[i + 1]);
    plain.push_back(static_cast<char16_t>(value ^ key_code ^ chain));
    chain = value;
    ++key_pos;
  }
  return plain;
}
