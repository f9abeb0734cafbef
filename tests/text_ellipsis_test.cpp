// Shortening status texts: at most maximum units are kept, and "..." marks a cut.
#include <gtest/gtest.h>

#include <string>

#include "text_ellipsis.h"

namespace {

struct ellipsis_case {
  std::u16string text;
  int maximum;
  std::u16string expected;
};

TEST(text_ellipsis, cuts_only_what_is_longer_than_the_maximum) {
  const std::u16string t75(75, u'a');
  const std::u16string t76 = t75 + u"b";
  const ellipsis_case cases[] = {
      {u"", 75, u""},
      {u"Editor", 75, u"Editor"},
      {t75, 75, t75},                     // exactly the maximum: whole
      {t76, 75, t75 + u"..."},            // one more: first 75 and the mark
      {t76 + u"cdef", 75, t75 + u"..."},
      {std::u16string(40, u'x'), 40, std::u16string(40, u'x')},
      {std::u16string(41, u'x'), 40, std::u16string(40, u'x') + u"..."},
      {u"Übersicht", 4, u"Über..."},
      {u"abc", 0, u"..."},
      {u"abc", -5, u"..."},
      {u"", 0, u""},
  };
  for (const ellipsis_case& c : cases) {
    EXPECT_EQ(text_ellipsis(c.text, c.maximum), c.expected) << "maximum " << c.maximum << ", length " << c.text.size();
  }
}

TEST(text_ellipsis, counts_utf16_units) {
  // A character outside the basic plane is two units: a maximum of 1 keeps only the first of them.
  const std::u16string clef = u"\U0001D11E";
  ASSERT_EQ(clef.size(), 2u);
  EXPECT_EQ(text_ellipsis(clef, 2), clef);
  EXPECT_EQ(text_ellipsis(clef + u"x", 2), clef + u"...");
}

}  // namespace
