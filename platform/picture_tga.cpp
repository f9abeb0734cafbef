// TGA reader: true colour only (types 2 and 10), 16, 24 or 32 bits per pixel. TGA has no
// signature, so the header fields decide whether the data is TGA.
#include "byte_order.h"
#include "picture.h"

namespace {

bool tga_accepts(const std::uint8_t* d, std::size_t size) {
  if (size < 18) return false;
  if (d[1] != 0 && d[1] != 1) return false;
  if (d[2] != 2 && d[2] != 10) return false;
  return d[16] == 16 || d[16] == 24 || d[16] == 32;
}

// Copies one pixel of the file into the picture as B, G, R, A.
void store(const std::uint8_t* src, int bytes, std::uint8_t* dst) {
  if (bytes == 2) {
    std::uint16_t v = le16(src);
    dst[0] = static_cast<std::uint8_t>((v & 0x1F) << 3);
    dst[1] = static_cast<std::uint8_t>(((v >> 5) & 0x1F) << 3);
    dst[2] = static_cast<std::uint8_t>(((v >> 10) & 0x1F) << 3);
    dst[3] = 255;
  } else {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
    dst[3] = bytes == 4 ? src[3] : 255;
  }
}

bool tga_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  const std::uint64_t width = le16(d + 12), height = le16(d + 14);
  const int bits = d[16];
  const int bytes = bits / 8;
  if (!picture_start(out, picture_kind::tga, width, height, bits == 32 ? 32 : 24, bits)) return false;

  std::size_t pos = 18 + std::size_t{d[0]};
  if (d[1] == 1) pos += std::size_t{le16(d + 5)} * ((d[7] + 7u) / 8);  // the colour map is skipped
  const bool top_down = (d[17] & 0x20) != 0;
  const bool right_to_left = (d[17] & 0x10) != 0;
  const bool rle = d[2] == 10;
  const std::uint64_t total = width * height;
  std::uint8_t* pixels = out.frames[0].pixels.data();

  // The i-th pixel in file order, placed by the descriptor's origin bits.
  auto target = [&](std::uint64_t i) {
    std::uint64_t file_row = i / width, file_col = i % width;
    std::uint64_t row = top_down ? file_row : height - 1 - file_row;
    std::uint64_t col = right_to_left ? width - 1 - file_col : file_col;
    return pixels + (row * width + col) * 4;
  };

  std::uint64_t done = 0;
  auto whole_pixel_left = [&] { return pos <= size && size - pos >= static_cast<std::size_t>(bytes); };
  while (done < total) {
    if (!rle) {
      if (!whole_pixel_left()) break;
      store(d + pos, bytes, target(done++));
      pos += static_cast<std::size_t>(bytes);
      continue;
    }
    if (pos >= size) break;
    std::uint8_t packet = d[pos++];
    std::uint64_t count = (packet & 0x7Fu) + 1u;
    if (count > total - done) count = total - done;  // a run past the last pixel is cut off
    if (packet & 0x80) {
      if (!whole_pixel_left()) break;
      for (std::uint64_t k = 0; k < count; ++k) store(d + pos, bytes, target(done++));
      pos += static_cast<std::size_t>(bytes);
    } else {
      for (std::uint64_t k = 0; k < count && whole_pixel_left(); ++k) {
        store(d + pos, bytes, target(done++));
        pos += static_cast<std::size_t>(bytes);
      }
      if (!whole_pixel_left() && done < total) break;
    }
  }
  return true;
}

}  // namespace

const picture_reader picture_reader_tga = {picture_kind::tga, tga_accepts, tga_decode};
