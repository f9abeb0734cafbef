#include "browse_name.h"

#include "text.h"

std::u16string browse_field_text(const std::u16string& chosen, const std::u16string& marker) {
  const std::size_t last = chosen.find_last_of(u"\\/");
  const std::u16string folder = last == std::u16string::npos ? std::u16string() : chosen.substr(0, last + 1);
  const std::u16string name = last == std::u16string::npos ? chosen : chosen.substr(last + 1);
  const std::int64_t at = rt_str_find_mode(folder, marker, 1, 1);
  if (at == 0) return name;
  return rt_str_mid(folder, at + rt_str_len(marker), browse_folder_maximum) + name;
}
