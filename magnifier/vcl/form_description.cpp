#include "form_description.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

struct reader {
  std::string_view text;
  std::size_t pos = 0;
  int line = 1;
};

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// Skips blanks, line ends and comments, counting lines.
void skip_space(reader& r) {
  while (r.pos < r.text.size()) {
    const char c = r.text[r.pos];
    if (c == '\n') {
      ++r.line;
      ++r.pos;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++r.pos;
    } else if (c == '#') {
      while (r.pos < r.text.size() && r.text[r.pos] != '\n') ++r.pos;
    } else {
      return;
    }
  }
}

std::string read_name(reader& r) {
  skip_space(r);
  const std::size_t start = r.pos;
  if (r.pos >= r.text.size() || !is_name_start(r.text[r.pos])) return {};
  while (r.pos < r.text.size() && is_name_char(r.text[r.pos])) ++r.pos;
  return std::string(r.text.substr(start, r.pos - start));
}

// A name that is not one of the two words of the format.
std::string read_identifier(reader& r) {
  std::string name = read_name(r);
  if (name == "object" || name == "end") return {};
  return name;
}

bool take(reader& r, char c) {
  skip_space(r);
  if (r.pos < r.text.size() && r.text[r.pos] == c) {
    ++r.pos;
    return true;
  }
  return false;
}

// Appends the UTF-16 form of a strict UTF-8 sequence; false on a malformed one.
bool append_utf8(std::u16string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::uint32_t cp = 0;
    std::size_t len = 0;
    std::uint32_t min = 0;
    if (b < 0x80) {
      cp = b;
      len = 1;
      min = 0;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1Fu;
      len = 2;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0Fu;
      len = 3;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07u;
      len = 4;
      min = 0x10000;
    } else {
      return false;
    }
    if (bytes.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = cp << 6 | (c & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return true;
}

// A quoted text, the opening quote already taken. It may not span lines.
std::optional<std::u16string> read_text(reader& r) {
  std::string bytes;
  for (;;) {
    if (r.pos >= r.text.size() || r.text[r.pos] == '\n' || r.text[r.pos] == '\r') return std::nullopt;
    const char c = r.text[r.pos++];
    if (c != '\'') {
      bytes.push_back(c);
      continue;
    }
    if (r.pos < r.text.size() && r.text[r.pos] == '\'') {
      bytes.push_back('\'');
      ++r.pos;
      continue;
    }
    break;
  }
  std::u16string text;
  if (!append_utf8(text, bytes)) return std::nullopt;
  return text;
}

std::optional<int> read_number(reader& r) {
  bool negative = false;
  if (r.text[r.pos] == '-') {
    negative = true;
    ++r.pos;
  }
  if (r.pos >= r.text.size() || !is_digit(r.text[r.pos])) return std::nullopt;
  std::int64_t value = 0;
  while (r.pos < r.text.size() && is_digit(r.text[r.pos])) {
    value = value * 10 + (r.text[r.pos++] - '0');
    if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
  }
  if (r.pos < r.text.size() && is_name_char(r.text[r.pos])) return std::nullopt;
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<form_value> read_value(reader& r) {
  skip_space(r);
  if (r.pos >= r.text.size()) return std::nullopt;
  form_value value;
  const char c = r.text[r.pos];
  if (c == '\'') {
    ++r.pos;
    auto text = read_text(r);
    if (!text) return std::nullopt;
    value.kind = form_value_kind::text;
    value.text = std::move(*text);
  } else if (c == '-' || is_digit(c)) {
    const auto number = read_number(r);
    if (!number) return std::nullopt;
    value.kind = form_value_kind::number;
    value.number = *number;
  } else if (c == '[') {
    ++r.pos;
    value.kind = form_value_kind::set;
    if (!take(r, ']')) {
      do {
        std::string member = read_identifier(r);
        if (member.empty()) return std::nullopt;
        value.names.push_back(std::move(member));
      } while (take(r, ','));
      if (!take(r, ']')) return std::nullopt;
    }
  } else {
    value.kind = form_value_kind::name;
    value.name = read_identifier(r);
    if (value.name.empty()) return std::nullopt;
  }
  return value;
}

// "object Name: Class", its properties and owned objects, up to its "end". The word "object" is
// already read. False with r.line at the fault.
bool read_object(reader& r, form_object& object, int depth) {
  if (depth > form_max_depth) return false;
  object.line = r.line;
  object.name = read_identifier(r);
  if (object.name.empty() || !take(r, ':')) return false;
  object.class_name = read_identifier(r);
  if (object.class_name.empty()) return false;
  for (;;) {
    const std::string word = read_name(r);
    const int line = r.line;
    if (word.empty()) return false;
    if (word == "end") return true;
    if (word == "object") {
      object.children.emplace_back();
      if (!read_object(r, object.children.back(), depth + 1)) return false;
      continue;
    }
    if (!take(r, '=')) return false;
    auto value = read_value(r);
    if (!value) return false;
    object.properties.push_back({word, std::move(*value), line});
  }
}

}  // namespace

form_parse_result parse_form_description(std::string_view text) {
  reader r{text};
  form_parse_result result;
  // A byte-order mark, as an editor may write one.
  if (r.text.substr(0, 3) == "\xEF\xBB\xBF") r.pos = 3;
  const bool read = read_name(r) == "object" && read_object(r, result.root, 1);
  if (read) {
    skip_space(r);
    if (r.pos == r.text.size()) return result;
  }
  result.root = {};
  result.error_line = r.line;
  return result;
}

const form_property* find_property(const form_object& object, std::string_view name) {
  for (const form_property& p : object.properties)
    if (p.name == name) return &p;
  return nullptr;
}
