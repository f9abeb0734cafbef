#include "admin_check_text.h"

#include "text.h"

admin_check_files admin_check_files_in(const std::u16string& temp_dir) {
  return {temp_dir + u"\\AdminCheck.bat", temp_dir + u"\\AdminCheck.dat"};
}

bool admin_text_is_safe(const std::u16string& text) {
  for (char16_t c : text) {
    if (c == u'"' || c == u'%') return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // C0, DEL and C1
  }
  return true;
}

std::u16string admin_check_parameters(const std::u16string& user_name, const std::u16string& dat) {
  return u"\"" + user_name + u"\" > \"" + dat + u"\"";
}

bool admin_line_found(const std::u16string& line) { return rt_str_find_mode(line, u"admin", 1, 1) > 0; }
