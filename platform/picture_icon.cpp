// Icon and cursor files: the directory is checked, one image is chosen and handed on as it stands
// (the Win32 side makes the icon). The chosen image is the largest one; among images of the same
// size the one with the most bits per pixel; among equal ones the first. Only images whose own
// header is sound and whose data lies wholly inside the file take part.
#include "byte_order.h"
#include "picture.h"

#include <cstring>

namespace {

struct icon_image {
  std::size_t offset = 0, bytes = 0;
  std::uint64_t width = 0, height = 0;
  int bits = 0;
  std::uint16_t hotspot_x = 0, hotspot_y = 0;
};

// An image is either PNG data or a DIB: a BITMAPINFOHEADER (height counting both masks), the
// palette, the colour rows and the 1-bit AND mask rows.
bool read_image(const std::uint8_t* img, std::size_t bytes, icon_image& out) {
  static const std::uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes >= 24 && std::memcmp(img, png_sig, 8) == 0) {
    if (std::memcmp(img + 12, "IHDR", 4) != 0) return false;
    out.width = be32(img + 16);
    out.height = be32(img + 20);
    out.bits = 32;
    return picture_size_ok(out.width, out.height);
  }
  if (bytes < 40) return false;
  std::uint32_t header = le32(img);
  if (header < 40 || header > bytes) return false;
  auto w = static_cast<std::int32_t>(le32(img + 4));
  auto h = static_cast<std::int32_t>(le32(img + 8));
  int bits = le16(img + 14);
  std::uint32_t compression = le32(img + 16);
  if (w <= 0 || h <= 1 || le16(img + 12) != 1) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32))) return false;
  out.width = static_cast<std::uint64_t>(w);
  out.height = static_cast<std::uint64_t>(h) / 2;
  out.bits = bits;
  if (!picture_size_ok(out.width, out.height)) return false;

  std::uint64_t need = header;
  if (compression == 3 && header == 40) need += 12;
  if (bits <= 8) {
    std::uint64_t colours = le32(img + 32);
    if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
    need += colours * 4;
  }
  std::uint64_t colour_stride = (out.width * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
  std::uint64_t mask_stride = (out.width + 31) / 32 * 4;
  need += (colour_stride + mask_stride) * out.height;
  return need <= bytes;
}

bool directory_ok(const std::uint8_t* d, std::size_t size) {
  if (size < 6 || le16(d) != 0) return false;
  std::uint16_t type = le16(d + 2);
  std::size_t count = le16(d + 4);
  if ((type != 1 && type != 2) || count == 0) return false;
  if ((size - 6) / 16 < count) return false;
  const std::size_t images_from = 6 + 16 * count;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = d + 6 + 16 * i;
    std::size_t bytes = le32(e + 8), offset = le32(e + 12);
    if (bytes == 0 || offset < images_from || offset > size || size - offset < bytes) return false;
  }
  return true;
}

bool icon_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  out = picture{};
  if (!directory_ok(d, size)) return false;
  const bool cursor = le16(d + 2) == 2;
  std::size_t count = le16(d + 4);
  icon_image best;
  bool found = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = d + 6 + 16 * i;
    icon_image img;
    img.bytes = le32(e + 8);
    img.offset = le32(e + 12);
    img.hotspot_x = le16(e + 4);
    img.hotspot_y = le16(e + 6);
    if (!read_image(d + img.offset, img.bytes, img)) continue;
    std::uint64_t area = img.width * img.height, best_area = best.width * best.height;
    if (!found || area > best_area || (area == best_area && img.bits > best.bits)) {
      best = img;
      found = true;
    }
  }
  if (!found) return false;

  out.kind = picture_kind::icon;
  out.width = static_cast<std::uint16_t>(best.width);
  out.height = static_cast<std::uint16_t>(best.height);
  out.depth = best.bits;
  out.source_depth = best.bits;
  out.icon_is_cursor = cursor;
  if (cursor) {
    out.icon_resource = {static_cast<std::uint8_t>(best.hotspot_x), static_cast<std::uint8_t>(best.hotspot_x >> 8),
                         static_cast<std::uint8_t>(best.hotspot_y), static_cast<std::uint8_t>(best.hotspot_y >> 8)};
  }
  out.icon_resource.insert(out.icon_resource.end(), d + best.offset, d + best.offset + best.bytes);
  return true;
}

}  // namespace

const picture_reader picture_reader_icon = {picture_kind::icon, directory_ok, icon_decode};
