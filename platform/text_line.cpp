#include "text_line.h"

#include <cstdint>

namespace {

struct lead_info {
  std::size_t length;          // bytes of the whole sequence; 0: cannot start one
  unsigned char second_low;    // the second byte's range excludes overlong forms, surrogates and
  unsigned char second_high;   // code points above U+10FFFF
};

lead_info lead_of(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

void append_code_point(std::u16string& out, std::uint32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

}  // namespace

std::u16string text_line_decode(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    const lead_info lead = lead_of(b);
    if (lead.length == 0) {
      out.push_back(u'?');
      ++i;
      continue;
    }
    std::uint32_t cp = b & (0x7Fu >> lead.length);
    std::size_t k = 1;
    for (; k < lead.length && i + k < n; ++k) {
      const unsigned char c = p[i + k];
      const unsigned char low = k == 1 ? lead.second_low : 0x80;
      const unsigned char high = k == 1 ? lead.second_high : 0xBF;
      if (c < low || c > high) break;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (k < lead.length) {
      // Broken: one "?" for what was read of it; the byte that broke it starts afresh.
      out.push_back(u'?');
      i += k;
      continue;
    }
    append_code_point(out, cp);
    i += k;
  }
  return out;
}

std::size_t text_line_skip_lf(text_line_state& state, const char* data, std::size_t size) {
  if (!state.after_cr || size == 0) return 0;
  state.after_cr = false;
  return data[0] == '\n' ? 1 : 0;
}

std::size_t text_line_take(text_line_state& state, const char* data, std::size_t size, bool& ended) {
  ended = false;
  const std::size_t start = text_line_skip_lf(state, data, size);
  for (std::size_t i = start; i < size; ++i) {
    const char c = data[i];
    if (c != '\n' && c != '\r' && c != '\0') continue;
    state.bytes.append(data + start, i - start);
    ended = true;
    if (c != '\r') return i + 1;
    if (i + 1 == size) {
      // The byte after the CR is not here yet; the next buffer decides whether it is a LF.
      state.after_cr = true;
      return i + 1;
    }
    return data[i + 1] == '\n' ? i + 2 : i + 1;
  }
  state.bytes.append(data + start, size - start);
  return size;
}

std::u16string text_line_finish(text_line_state& state) {
  std::u16string line = text_line_decode(state.bytes);
  state.bytes.clear();
  return line;
}
