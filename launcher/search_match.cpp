#include "search_match.h"

#include "text.h"
#include "text_ellipsis.h"

namespace {

constexpr int miss_term_maximum = 40;

}  // namespace

int search_row_matches(const std::u16string& title, const std::u16string& keywords, const std::u16string& term) {
  if (term.empty()) return 0;
  return rt_str_find_mode(title + keywords, term, 1, 1) > 0 ? 1 : 0;
}

std::u16string search_hit_status(const std::u16string& term, int continued) {
  return (continued ? u" Weitere Suche nach \"" : u" Suche nach \"") + term + u"\" war erfolgreich.";
}

std::u16string search_miss_status(const std::u16string& term) {
  return u" Suche nach \"" + text_ellipsis(term, miss_term_maximum) + u"\" war NICHT erfolgreich!";
}
