#include "search_match.h"

#include "text.h"

namespace {

constexpr std::int64_t miss_term_maximum = 40;

// The status line's shortening: the first maximum units and "...", for a longer text only.
std::u16string shortened(const std::u16string& text, std::int64_t maximum) {
  if (rt_str_len(text) <= maximum) return text;
  return rt_str_left(text, maximum) + u"...";
}

}  // namespace

int search_row_matches(const std::u16string& title, const std::u16string& keywords, const std::u16string& term) {
  if (term.empty()) return 0;
  return rt_str_find_mode(title + keywords, term, 1, 1) > 0 ? 1 : 0;
}

std::u16string search_hit_status(const std::u16string& term, int continued) {
  return (continued ? u" Weitere Suche nach \"" : u" Suche nach \"") + term + u"\" war erfolgreich.";
}

std::u16string search_miss_status(const std::u16string& term) {
  return u" Suche nach \"" + shortened(term, miss_term_maximum) + u"\" war NICHT erfolgreich!";
}
