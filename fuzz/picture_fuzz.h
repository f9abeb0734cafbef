#pragma once
// The body of the picture fuzz targets: decode, and trap on a record that breaks its own rules.
#include "picture.h"

inline void fuzz_check_record(bool decoded, const picture& p) {
  if (!decoded) {
    if (p.kind != picture_kind::none || !p.frames.empty()) __builtin_trap();
    return;
  }
  if (p.width == 0 || p.height == 0) __builtin_trap();
  if (p.kind != picture_kind::icon && p.frames.empty()) __builtin_trap();
  for (const picture_frame& f : p.frames)
    if (f.pixels.size() != std::size_t{p.width} * p.height * 4) __builtin_trap();
}

inline int fuzz_reader(const picture_reader& reader, const std::uint8_t* data, std::size_t size) {
  picture p;
  if (!reader.accepts(data, size)) return 0;
  bool decoded = reader.decode(data, size, p);
  if (!decoded) p = picture{};  // a failed reader may leave a partial record; picture_decode clears it
  fuzz_check_record(decoded, p);
  return 0;
}
