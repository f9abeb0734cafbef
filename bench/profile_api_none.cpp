#include "profile_api.h"

bool profile_api_present() { return false; }

std::u16string profile_read(const std::u16string&, const std::u16string&, const std::u16string&,
                            const std::u16string& fallback) {
  return fallback;
}

std::vector<std::u16string> profile_keys(const std::u16string&, const std::u16string&) { return {}; }
