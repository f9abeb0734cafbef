#include "text.h"

#include <algorithm>
#include <limits>

namespace {

using size_type = std::u16string::size_type;

size_type clamp_count(std::int64_t n, size_type length) {
  if (n <= 0) return 0;
  return static_cast<std::uint64_t>(n) >= length ? length : static_cast<size_type>(n);
}

bool units_match(const std::u16string& text, size_type at, const std::u16string& searched, int mode) {
  if (mode != 1) return text.compare(at, searched.size(), searched) == 0;
  for (size_type i = 0; i < searched.size(); ++i) {
    const char16_t a = text[at + i];
    const char16_t b = searched[i];
    if (a != b && text_lower_char(a) != text_lower_char(b)) return false;
  }
  return true;
}

// Index (from 0) of the first match at or after from; npos when none.
size_type find_from(const std::u16string& text, const std::u16string& searched, size_type from, int mode) {
  if (searched.empty() || searched.size() > text.size()) return std::u16string::npos;
  if (mode != 1) return text.find(searched, from);
  const size_type last = text.size() - searched.size();
  for (size_type at = from; at <= last; ++at) {
    if (units_match(text, at, searched, mode)) return at;
  }
  return std::u16string::npos;
}

int digit_value(char16_t c, int base) {
  int v = 99;
  if (c >= u'0' && c <= u'9') v = c - u'0';
  else if (c >= u'a' && c <= u'f') v = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') v = c - u'A' + 10;
  return v < base ? v : -1;
}

}  // namespace

std::int64_t rt_str_len(const std::u16string& text) { return static_cast<std::int64_t>(text.size()); }

std::u16string rt_str_left(const std::u16string& text, std::int64_t n) {
  return text.substr(0, clamp_count(n, text.size()));
}

std::u16string rt_str_right(const std::u16string& text, std::int64_t n) {
  const size_type count = clamp_count(n, text.size());
  return text.substr(text.size() - count);
}

std::u16string rt_str_mid(const std::u16string& text, std::int64_t start, std::int64_t length) {
  if (length < 0) return {};
  if (start < 1) start = 1;
  if (static_cast<std::uint64_t>(start) > text.size()) return {};
  const auto from = static_cast<size_type>(start - 1);
  return text.substr(from, clamp_count(length, text.size() - from));
}

std::int64_t rt_str_find_mode(const std::u16string& text, const std::u16string& searched, std::int64_t start, int mode) {
  if (start < 1) start = 1;
  if (static_cast<std::uint64_t>(start) > text.size()) return 0;
  const size_type at = find_from(text, searched, static_cast<size_type>(start - 1), mode);
  return at == std::u16string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::u16string rt_str_lower(const std::u16string& text) {
  std::u16string out(text);
  for (char16_t& c : out) c = text_lower_char(c);
  return out;
}

std::u16string rt_str_replace(const std::u16string& text, const std::u16string& searched, const std::u16string& replacement) {
  return rt_str_replace_from(text, searched, replacement, 0, 1);
}

std::u16string rt_str_replace_from(const std::u16string& text, const std::u16string& searched,
                                   const std::u16string& replacement, int mode, std::int64_t start) {
  if (start < 1) start = 1;
  if (searched.empty() || static_cast<std::uint64_t>(start) > text.size()) return text;
  std::u16string out;
  size_type done = 0;
  size_type at = find_from(text, searched, static_cast<size_type>(start - 1), mode);
  while (at != std::u16string::npos) {
    out.append(text, done, at - done);
    out.append(replacement);
    done = at + searched.size();
    at = find_from(text, searched, done, mode);
  }
  out.append(text, done, std::u16string::npos);
  return out;
}

std::int64_t rt_str_to_int(const std::u16string& text) {
  size_type i = 0;
  const size_type n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  if (i < n && text[i] == u'$') { base = 16; ++i; }
  else if (i < n && text[i] == u'%') { base = 2; ++i; }
  // Accumulate the magnitude unsigned and saturate, so no text can overflow into a wrong sign.
  constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const int d = digit_value(text[i], base);
    if (d < 0) break;
    const auto ub = static_cast<std::uint64_t>(base);
    const auto ud = static_cast<std::uint64_t>(d);
    magnitude = magnitude > (limit - ud) / ub ? limit : magnitude * ub + ud;
  }
  if (negative) return magnitude >= limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
  return magnitude >= limit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

std::u16string rt_str_from_int(std::int64_t number) {
  char16_t buf[24];
  char16_t* end = buf + 24;
  char16_t* p = end;
  // Work on the unsigned magnitude: negating INT64_MIN as a signed value would overflow.
  std::uint64_t m = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  do {
    *--p = static_cast<char16_t>(u'0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (number < 0) *--p = u'-';
  return std::u16string(p, end);
}

std::u16string rt_str_from_char(std::uint32_t code) {
  if (code == 0) return {};
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::u16string(1, char16_t(0xFFFD));
  if (code < 0x10000) return std::u16string(1, static_cast<char16_t>(code));
  code -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (code >> 10)), static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
}

std::u16string rt_str_spaces(std::int64_t n) {
  return n > 0 ? std::u16string(static_cast<size_type>(n), u' ') : std::u16string();
}

int rt_str_equal(const std::u16string& a, const std::u16string& b) { return a == b ? 1 : 0; }

int rt_str_less(const std::u16string& a, const std::u16string& b) { return a < b ? 1 : 0; }
