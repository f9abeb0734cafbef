#pragma once
// A launcher project file ("QOR.dat") with many entries, made up but shaped like a real one: the
// groups and keys the launcher keeps, values of realistic lengths (umlauts, "##" line breaks),
// laid out exactly as the settings service writes a file. The same seed gives the same project.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct project_group {
  std::u16string name;
  std::vector<std::u16string> keys;
  std::vector<std::u16string> values;  // values[i] belongs to keys[i]
};

struct project_data {
  std::vector<project_group> groups;        // in file order
  std::vector<std::u16string> display_ids;  // the keys of [ID], in display order
};

// How the entries are filled. described: each has a description of 100 to 400 characters; without
// them (all else the same) a file is less than half as big.
struct project_shape {
  bool described = true;
};

project_data project_generate(std::size_t entries, std::uint64_t seed, const project_shape& shape = {});

// The file: UTF-8 with BOM and CR LF, as the service serializes it.
std::string project_bytes(const project_data& project);
// The same text as UTF-16LE with its BOM, for readers that take no UTF-8.
std::string project_bytes_utf16le(const project_data& project);

const project_group* project_find_group(const project_data& project, const std::u16string& name);
