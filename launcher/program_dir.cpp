#include "program_dir.h"

#include "paths.h"
#include "program_path.h"

std::u16string program_dir_from_path(const std::u16string& program_path) {
  std::u16string dir = rt_path_dir_part(program_path);
  if (dir.empty() || dir.back() != u'\\') dir.push_back(u'\\');
  return dir;
}

std::u16string program_dir_get() { return program_dir_from_path(rt_program_path()); }
