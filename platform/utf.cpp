#include "utf.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t replacement = 0xFFFD;

inline bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_decode_to(char16_t* out, const char* data, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const auto* const end = p + size;
  char16_t* o = out;
  while (p < end) {
    // Most text is plain ASCII: take it eight bytes at a time while no byte is 0 or above 127.
    while (end - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      const bool high = (w & 0x8080808080808080ull) != 0;
      const bool zero = ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) != 0;
      if (high || zero) break;
      for (int i = 0; i < 8; ++i) o[i] = p[i];
      o += 8;
      p += 8;
    }
    if (p == end) break;
    const unsigned char b = *p;
    if (b < 0x80) {
      *o++ = b == 0 ? replacement : static_cast<char16_t>(b);
      ++p;
      continue;
    }
    std::uint32_t cp = 0;
    std::size_t len = 0;
    std::uint32_t min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      cp = b & 0x1Fu; len = 2; min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      cp = b & 0x0Fu; len = 3; min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      cp = b & 0x07u; len = 4; min = 0x10000;
    }
    if (len == 0 || static_cast<std::size_t>(end - p) < len) {
      *o++ = replacement;
      ++p;
      continue;
    }
    bool ok = true;
    for (std::size_t i = 1; i < len; ++i) {
      if (!is_continuation(p[i])) { ok = false; break; }
      cp = (cp << 6) | (p[i] & 0x3Fu);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      *o++ = replacement;
      ++p;
      continue;
    }
    p += len;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(cp);
    }
  }
  return static_cast<std::size_t>(o - out);
}

void utf8_append_utf16(std::u16string& out, const char* data, std::size_t size) {
  // Decoded text is never longer than its bytes.
  const std::size_t base = out.size();
  out.resize(base + size);
  out.resize(base + utf8_decode_to(out.data() + base, data, size));
}

std::u16string utf8_to_utf16(std::string_view bytes) {
  std::u16string out;
  utf8_append_utf16(out, bytes.data(), bytes.size());
  return out;
}

void utf16_append_utf8(std::string& out, std::u16string_view text) {
  const std::size_t base = out.size();
  out.resize(base + text.size() * 3);
  char* o = out.data() + base;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t c = text[i];
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = replacement;
    }
    if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (c >> 12));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  utf16_append_utf8(out, text);
  return out;
}

std::size_t latin1_decode_to(char16_t* out, const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const auto b = static_cast<unsigned char>(data[i]);
    out[i] = b == 0 ? replacement : static_cast<char16_t>(b);
  }
  return size;
}

void latin1_append_utf16(std::u16string& out, const char* data, std::size_t size) {
  const std::size_t base = out.size();
  out.resize(base + size);
  latin1_decode_to(out.data() + base, data, size);
}
