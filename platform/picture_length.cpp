// The length of picture data stored in the program, from the format's own structure.
#include "byte_order.h"
#include "picture.h"

#include <cstring>

namespace {

// Signature, then chunks (length, type, data, CRC) up to and including IEND.
std::size_t png_length(const std::uint8_t* d, std::size_t max) {
  std::size_t pos = 8;
  while (max - pos >= 12) {
    std::uint32_t len = be32(d + pos);
    if (len > 0x7fffffffu) return 0;
    bool end = std::memcmp(d + pos + 4, "IEND", 4) == 0;
    if (max - pos - 12 < len) return 0;
    pos += 12 + std::size_t{len};
    if (end) return pos;
  }
  return 0;
}

// Marker segments and entropy-coded data up to and including EOI.
std::size_t jpeg_length(const std::uint8_t* d, std::size_t max) {
  std::size_t pos = 2;
  bool in_scan = false;
  while (pos < max) {
    if (in_scan && d[pos] != 0xFF) {
      ++pos;
      continue;
    }
    if (d[pos] != 0xFF) return 0;  // segments follow each other directly
    std::size_t m = pos + 1;
    while (m < max && d[m] == 0xFF) ++m;  // fill bytes
    if (m >= max) return 0;
    std::uint8_t marker = d[m];
    pos = m + 1;
    if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)) {
      if (!in_scan) return 0;  // stuffed byte or restart marker: still inside the scan
      continue;
    }
    if (marker == 0xD9) return pos;
    if (marker == 0x01 || marker == 0xD8) continue;  // standalone markers
    in_scan = false;
    if (max - pos < 2) return 0;
    std::size_t len = std::size_t{d[pos]} << 8 | d[pos + 1];
    if (len < 2 || max - pos < len) return 0;
    pos += len;
    if (marker == 0xDA) in_scan = true;
  }
  return 0;
}

// Directory, then the images it lists: the end of the last one.
std::size_t icon_length(const std::uint8_t* d, std::size_t max) {
  std::size_t count = le16(d + 4);
  if (count == 0 || (max - 6) / 16 < count) return 0;
  std::size_t end = 6 + 16 * count;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = d + 6 + 16 * i;
    std::size_t bytes = le32(e + 8);
    std::size_t offset = le32(e + 12);
    if (offset > max || max - offset < bytes) return 0;
    if (offset + bytes > end) end = offset + bytes;
  }
  return end;
}

}  // namespace

std::size_t picture_data_length(const std::uint8_t* d, std::size_t max) {
  static const std::uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (d == nullptr) return 0;
  if (max >= 8 && std::memcmp(d, png_sig, 8) == 0) return png_length(d, max);
  if (max >= 4 && d[0] == 0xFF && d[1] == 0xD8) return jpeg_length(d, max);
  if (max >= 14 && d[0] == 'B' && d[1] == 'M') {
    std::size_t size = le32(d + 2);
    return size >= 14 && size <= max ? size : 0;
  }
  if (max >= 6 && le16(d) == 0 && (le16(d + 2) == 1 || le16(d + 2) == 2)) return icon_length(d, max);
  return 0;
}
