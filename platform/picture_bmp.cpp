// BMP reader: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, RLE8, RLE4 and bit fields,
// rows bottom-up or top-down. Delivered as 24 bits; an alpha channel of the file is dropped.
#include "byte_order.h"
#include "picture.h"

#include <array>
#include <bit>

namespace {

constexpr std::uint32_t bi_rgb = 0, bi_rle8 = 1, bi_rle4 = 2, bi_bitfields = 3;

struct channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;  // mask >> shift
};

channel make_channel(std::uint32_t mask) {
  channel c;
  if (mask == 0) return c;
  c.mask = mask;
  c.shift = std::countr_zero(mask);
  c.max = mask >> c.shift;
  return c;
}

std::uint8_t channel_value(const channel& c, std::uint32_t pixel) {
  if (c.max == 0) return 0;
  std::uint64_t v = (pixel & c.mask) >> c.shift;
  return static_cast<std::uint8_t>(v * 255 / c.max);
}

struct bmp_layout {
  std::uint64_t width = 0, height = 0;
  bool top_down = false;
  int bits = 0;
  std::uint32_t compression = bi_rgb;
  std::array<channel, 3> rgb;  // red, green, blue
  std::array<std::uint32_t, 256> palette{};  // 0x00RRGGBB
  std::size_t pixels_at = 0;
};

void put(picture& out, const bmp_layout& l, std::uint64_t x, std::uint64_t file_row, std::uint32_t rgb) {
  std::uint64_t row = l.top_down ? file_row : l.height - 1 - file_row;
  std::uint8_t* p = out.frames[0].pixels.data() + (row * l.width + x) * 4;
  p[0] = static_cast<std::uint8_t>(rgb);
  p[1] = static_cast<std::uint8_t>(rgb >> 8);
  p[2] = static_cast<std::uint8_t>(rgb >> 16);
}

bool read_layout(const std::uint8_t* d, std::size_t size, bmp_layout& l) {
  if (size < 18) return false;
  std::uint32_t header = le32(d + 14);
  std::size_t palette_at = 0;
  int palette_entry = 4;
  std::uint32_t colours_used = 0;
  if (header == 12) {  // OS/2 core header
    if (size < 26) return false;
    l.width = le16(d + 18);
    l.height = le16(d + 20);
    l.bits = le16(d + 24);
    palette_at = 26;
    palette_entry = 3;
  } else if (header >= 40 && header <= 124) {
    if (size < 54) return false;
    auto w = static_cast<std::int32_t>(le32(d + 18));
    auto h = static_cast<std::int32_t>(le32(d + 22));
    if (w <= 0 || h == 0 || h == INT32_MIN) return false;
    l.width = static_cast<std::uint64_t>(w);
    l.top_down = h < 0;
    l.height = static_cast<std::uint64_t>(h < 0 ? -std::int64_t{h} : h);
    l.bits = le16(d + 28);
    l.compression = le32(d + 30);
    colours_used = le32(d + 46);
    palette_at = 14 + std::size_t{header};
    if (l.compression == bi_bitfields) {
      std::size_t masks_at = 54;
      if (header == 40) palette_at += 12;  // the three masks follow the short header
      if (size < masks_at + 12) return false;
      l.rgb = {make_channel(le32(d + masks_at)), make_channel(le32(d + masks_at + 4)),
               make_channel(le32(d + masks_at + 8))};
    }
  } else {
    return false;
  }
  if (le16(d + (header == 12 ? 22 : 26)) != 1) return false;  // planes
  if (!picture_size_ok(l.width, l.height)) return false;

  switch (l.compression) {
    case bi_rgb:
      if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32) return false;
      if (l.bits == 16) l.rgb = {make_channel(0x7C00), make_channel(0x03E0), make_channel(0x001F)};
      if (l.bits == 32) l.rgb = {make_channel(0xFF0000), make_channel(0xFF00), make_channel(0xFF)};
      break;
    case bi_rle8:
      if (l.bits != 8) return false;
      break;
    case bi_rle4:
      if (l.bits != 4) return false;
      break;
    case bi_bitfields:
      if (l.bits != 16 && l.bits != 32) return false;
      break;
    default:
      return false;
  }

  if (l.bits <= 8) {
    std::size_t colours = std::size_t{1} << l.bits;
    if (colours_used != 0 && colours_used < colours) colours = colours_used;
    for (std::size_t i = 0; i < colours; ++i) {
      std::size_t at = palette_at + i * static_cast<std::size_t>(palette_entry);
      if (at > size || size - at < 3) break;  // missing entries stay black
      l.palette[i] = (std::uint32_t{d[at + 2]} << 16) | (std::uint32_t{d[at + 1]} << 8) | d[at];
    }
  }

  std::uint32_t offset = le32(d + 10);
  l.pixels_at = offset != 0 ? offset : palette_at;
  return l.pixels_at <= size;
}

bool decode_rows(const std::uint8_t* d, std::size_t size, const bmp_layout& l, picture& out) {
  std::uint64_t stride = (l.width * static_cast<std::uint64_t>(l.bits) + 31) / 32 * 4;
  if ((size - l.pixels_at) / stride < l.height) return false;  // truncated
  for (std::uint64_t y = 0; y < l.height; ++y) {
    const std::uint8_t* row = d + l.pixels_at + y * stride;
    for (std::uint64_t x = 0; x < l.width; ++x) {
      std::uint32_t rgb = 0;
      switch (l.bits) {
        case 1: rgb = l.palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: rgb = l.palette[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 15]; break;
        case 8: rgb = l.palette[row[x]]; break;
        case 24: rgb = (std::uint32_t{row[x * 3 + 2]} << 16) | (std::uint32_t{row[x * 3 + 1]} << 8) | row[x * 3]; break;
        default: {
          std::uint32_t px = l.bits == 16 ? le16(row + x * 2) : le32(row + x * 4);
          rgb = (std::uint32_t{channel_value(l.rgb[0], px)} << 16) | (std::uint32_t{channel_value(l.rgb[1], px)} << 8) |
                channel_value(l.rgb[2], px);
        }
      }
      put(out, l, x, y, rgb);
    }
  }
  return true;
}

// RLE8 and RLE4: runs and absolute stretches of palette indices, with escapes for the end of a
// line, the end of the picture and a jump. Pixels outside the picture are dropped; pixels never
// written stay black. Data that ends before the end-of-picture escape keeps what was decoded.
bool decode_rle(const std::uint8_t* d, std::size_t size, const bmp_layout& l, picture& out) {
  const bool four = l.compression == bi_rle4;
  std::size_t pos = l.pixels_at;
  std::uint64_t x = 0, y = 0;
  auto emit = [&](std::uint8_t index) {
    if (x < l.width && y < l.height) put(out, l, x, y, l.palette[index]);
    ++x;
  };
  while (y < l.height && size - pos >= 2) {
    std::uint8_t count = d[pos], value = d[pos + 1];
    pos += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count && x < l.width; ++i)
        emit(four ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 15) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      break;
    } else if (value == 2) {  // jump
      if (size - pos < 2) break;
      x += d[pos];
      y += d[pos + 1];
      pos += 2;
    } else {  // absolute: value indices, padded to a 16-bit boundary
      std::size_t bytes = four ? (value + 1u) / 2 : value;
      std::size_t padded = (bytes + 1) & ~std::size_t{1};
      if (size - pos < bytes) break;
      for (unsigned i = 0; i < value; ++i) {
        std::uint8_t b = d[pos + (four ? i / 2 : i)];
        emit(four ? static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 15) : b);
      }
      pos += size - pos < padded ? size - pos : padded;
    }
  }
  return true;
}

bool bmp_accepts(const std::uint8_t* d, std::size_t size) {
  return size >= 14 && d[0] == 'B' && d[1] == 'M' && le16(d + 6) == 0 && le16(d + 8) == 0;
}

bool bmp_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  bmp_layout l;
  if (!read_layout(d, size, l)) return false;
  if (!picture_start(out, picture_kind::bmp, l.width, l.height, 24, l.bits)) return false;
  bool rle = l.compression == bi_rle8 || l.compression == bi_rle4;
  return rle ? decode_rle(d, size, l, out) : decode_rows(d, size, l, out);
}

}  // namespace

const picture_reader picture_reader_bmp = {picture_kind::bmp, bmp_accepts, bmp_decode};
