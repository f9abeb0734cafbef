// Fuzz target: the JPEG reader on its own, into its frame and into a row sink.
#include <vector>

#include "picture_fuzz.h"

namespace {

// Rows of exactly the size asked for, so that the sanitizers see any write past them.
std::uint8_t* sink_rows(void* context, std::uint16_t width, std::uint16_t height, int, std::size_t& stride) {
  auto& rows = *static_cast<picture_bytes*>(context);
  stride = std::size_t{width} * 3;
  rows.resize(stride * height);
  return rows.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_reader(picture_reader_jpeg, data, size);
  if (!picture_reader_jpeg.accepts(data, size)) return 0;
  picture_bytes rows;
  picture p;
  if (picture_reader_jpeg.decode_to_rows(data, size, p, {sink_rows, &rows})) {
    if (p.width == 0 || p.height == 0 || !p.frames.empty() || rows.size() != std::size_t{p.width} * 3 * p.height)
      __builtin_trap();
  } else if (p.kind != picture_kind::none) {
    __builtin_trap();
  }
  return 0;
}
