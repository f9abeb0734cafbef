// Fuzz target: the PNG reader on its own, into its frame and into a row sink. libpng refuses chunks whose CRC does not match, which
// would stop nearly every mutation at the first chunk, so the CRCs are set right before decoding.
#include "picture_fuzz.h"

#include <zlib.h>

#include <vector>

namespace {

// Rows of exactly the size asked for, so that the sanitizers see any write past them.
std::uint8_t* sink_rows(void* context, std::uint16_t width, std::uint16_t height, int depth, std::size_t& stride) {
  auto& rows = *static_cast<picture_bytes*>(context);
  if (depth != 24 && depth != 32) __builtin_trap();
  stride = std::size_t{width} * static_cast<std::size_t>(depth / 8);
  rows.resize(stride * height);
  return rows.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  for (std::size_t pos = 8; bytes.size() >= 12 && pos <= bytes.size() - 12;) {
    std::size_t length = std::size_t{bytes[pos]} << 24 | std::size_t{bytes[pos + 1]} << 16 |
                         std::size_t{bytes[pos + 2]} << 8 | bytes[pos + 3];
    if (length > bytes.size() - pos - 12) break;
    uLong crc = crc32(0L, bytes.data() + pos + 4, static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i) bytes[pos + 8 + length + std::size_t(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    pos += 12 + length;
  }
  fuzz_reader(picture_reader_png, bytes.data(), bytes.size());
  if (!picture_reader_png.accepts(bytes.data(), bytes.size())) return 0;
  picture_bytes rows;
  picture p;
  if (picture_reader_png.decode_to_rows(bytes.data(), bytes.size(), p, {sink_rows, &rows})) {
    if (p.width == 0 || p.height == 0 || !p.frames.empty() ||
        rows.size() != std::size_t{p.width} * static_cast<std::size_t>(p.depth / 8) * p.height)
      __builtin_trap();
  } else if (p.kind != picture_kind::none) {
    __builtin_trap();
  }
  return 0;
}
