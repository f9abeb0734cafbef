// One character lower-cased as on Windows, for the native build: the C library's Unicode case
// mapping, taken from a locale of its own so that the program's global locale plays no part.
#include <locale.h>
#include <wctype.h>

#include "text.h"

namespace {

locale_t lower_locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

char16_t text_lower_char(char16_t c) {
  // A surrogate is half a character: it has no case of its own.
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  const locale_t locale = lower_locale();
  if (locale == static_cast<locale_t>(nullptr)) return ascii_fold(c);
  const wint_t lower = towlower_l(static_cast<wint_t>(c), locale);
  // One UTF-16 unit in, one out: a lower form outside the first plane is not taken.
  if (lower > 0xFFFF) return c;
  // Windows lower-cases only pairs that upper-case back: not the Kelvin sign, not U+0130, not the
  // title-case digraphs (their lower forms belong to other capitals).
  return towupper_l(lower, locale) == static_cast<wint_t>(c) ? static_cast<char16_t>(lower) : c;
}
