#pragma once
// The reference reader the settings service is measured against: the whole file as one flat list of
// lines, and every lookup walks that list from the top, finds the group's header by comparing names
// without regard to case, then walks the group's entries until the key turns up. Same reading and
// decoding as the service, and the same answers. Its lines are split into key and value once, when
// the file is read, so a lookup only compares: the line walk gets the benefit of any doubt.
#include <string>
#include <vector>

enum class walk_kind { header, entry, comment };

struct walk_line {
  walk_kind kind = walk_kind::comment;
  std::u16string name;   // a header's group name or an entry's key
  std::u16string value;  // an entry's value, blanks at its start already dropped
};

struct line_walk_file {
  std::vector<walk_line> lines;
};

// False when the file cannot be read; lines is then empty.
bool line_walk_load(line_walk_file& file, const std::u16string& path);
void line_walk_parse(line_walk_file& file, const char* data, std::size_t size);

// The value of key in the first group of that name, without blanks around it; fallback if none.
std::u16string line_walk_read(const line_walk_file& file, const std::u16string& group, const std::u16string& key,
                              const std::u16string& fallback);
// The keys of the first group of that name, in file order.
std::vector<std::u16string> line_walk_keys(const line_walk_file& file, const std::u16string& group);
