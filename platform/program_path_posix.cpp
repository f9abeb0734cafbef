#include "program_path.h"

#include <unistd.h>

#include <string>

#include "utf.h"

std::u16string rt_program_path() {
  std::string buf(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      return utf8_to_utf16(buf);
    }
    buf.resize(buf.size() * 2);
  }
}
