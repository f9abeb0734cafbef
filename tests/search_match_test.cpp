#include <gtest/gtest.h>

#include <string>

#include "search_match.h"

namespace {

TEST(search_row_matches, title_and_keywords_joined_ignoring_case) {
  struct match_case {
    const char* name;
    std::u16string title, keywords, term;
    int matches;
  };
  const match_case cases[] = {
      {"in the title, other case", u"Microsoft Word", u"", u"WORD", 1},
      {"only in the keywords", u"Editor", u"text schreiben", u"Schreiben", 1},
      {"runs from the title into the keywords", u"Notepad", u"plus", u"padplu", 1},
      {"no blank between title and keywords", u"Notepad", u"plus", u"pad plus", 0},
      {"blanks count", u"Microsoft Word", u"", u"Word ", 0},
      {"umlauts ignore case too", u"ÄRZTE-Liste", u"", u"ärzte", 1},
      {"an empty term matches nothing", u"Word", u"", u"", 0},
      {"not there", u"Word", u"Office", u"Excel", 0},
      {"term longer than the haystack", u"ab", u"", u"abc", 0},
  };
  for (const match_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(search_row_matches(c.title, c.keywords, c.term), c.matches);
  }
}

TEST(search_status, a_missed_term_is_cut_after_40_characters_and_a_found_one_never) {
  const std::u16string forty(40, u'x');
  EXPECT_EQ(search_miss_status(forty), u" Suche nach \"" + forty + u"\" war NICHT erfolgreich!");
  EXPECT_EQ(search_miss_status(forty + u"y"), u" Suche nach \"" + forty + u"...\" war NICHT erfolgreich!");
  EXPECT_EQ(search_miss_status(u""), u" Suche nach \"\" war NICHT erfolgreich!");
  const std::u16string long_term(90, u'z');
  EXPECT_EQ(search_hit_status(long_term, 0), u" Suche nach \"" + long_term + u"\" war erfolgreich.");
  EXPECT_EQ(search_hit_status(u"Word", 1), u" Weitere Suche nach \"Word\" war erfolgreich.");
}

}  // namespace
