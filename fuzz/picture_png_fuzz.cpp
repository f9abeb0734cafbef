// Fuzz target: the PNG reader on its own. libpng refuses chunks whose CRC does not match, which
// would stop nearly every mutation at the first chunk, so the CRCs are set right before decoding.
#include "picture_fuzz.h"

#include <zlib.h>

#include <vector>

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
  return fuzz_reader(picture_reader_png, bytes.data(), bytes.size());
}
