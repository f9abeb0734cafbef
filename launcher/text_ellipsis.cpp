#include "text_ellipsis.h"

std::u16string text_ellipsis(const std::u16string& text, int maximum) {
  const std::size_t limit = maximum > 0 ? static_cast<std::size_t>(maximum) : 0;
  if (text.size() <= limit) return text;
  return text.substr(0, limit) + u"...";
}
