#include "entry_description.h"

std::u16string description_to_stored(const std::u16string& shown) {
  std::u16string out;
  out.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i];
    if (c != u'\r' && c != u'\n') {
      out.push_back(c);
      continue;
    }
    if (c == u'\r' && i + 1 < shown.size() && shown[i + 1] == u'\n') ++i;
    out.append(u"##");
  }
  return out;
}

std::u16string description_from_stored(const std::u16string& stored) {
  std::u16string out;
  out.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == u'#' && i + 1 < stored.size() && stored[i + 1] == u'#') {
      out.append(u"\r\n");
      ++i;
    } else {
      out.push_back(stored[i]);
    }
  }
  return out;
}
