// The reader list and the decode that walks it.
#include "picture.h"

#include <algorithm>
#include <cstring>

namespace {

std::vector<const picture_reader*>& reader_list() {
  static std::vector<const picture_reader*> list;
  return list;
}

}  // namespace

void picture_register_reader(const picture_reader& reader) {
  auto& list = reader_list();
  if (std::find(list.begin(), list.end(), &reader) == list.end()) list.push_back(&reader);
}

std::vector<const picture_reader*> picture_registered_readers() { return reader_list(); }

void picture_clear_readers() { reader_list().clear(); }

void rt_image_decoder_jpeg2000_register() { picture_register_reader(picture_reader_jpeg2000); }
void rt_image_decoder_jpeg_register() { picture_register_reader(picture_reader_jpeg); }
void rt_image_decoder_png_register() { picture_register_reader(picture_reader_png); }
void rt_image_decoder_tga_register() { picture_register_reader(picture_reader_tga); }
void rt_image_decoder_tiff_register() { picture_register_reader(picture_reader_tiff); }
void rt_image_decoder_gif_register() { picture_register_reader(picture_reader_gif); }

void picture_register_start_up_readers() {
  rt_image_decoder_jpeg2000_register();
  rt_image_decoder_jpeg_register();
  rt_image_decoder_png_register();
  rt_image_decoder_tga_register();
  rt_image_decoder_tiff_register();
  rt_image_decoder_gif_register();
}

bool picture_size_ok(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0 || width > 65535 || height > 65535) return false;
  return width * height <= picture_max_pixels;  // both below 2^16: the product cannot wrap
}

bool picture_start_without_frame(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                                 int depth, int source_depth) {
  out = picture{};
  if (!picture_size_ok(width, height)) return false;
  out.kind = kind;
  out.width = static_cast<std::uint16_t>(width);
  out.height = static_cast<std::uint16_t>(height);
  out.depth = depth;
  out.source_depth = source_depth;
  return true;
}

bool picture_start_for_overwrite(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                                 int depth, int source_depth) {
  if (!picture_start_without_frame(out, kind, width, height, depth, source_depth)) return false;
  out.frames.resize(1);
  out.frames[0].pixels.resize(static_cast<std::size_t>(width * height * 4));
  return true;
}

bool picture_start(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                   int depth, int source_depth) {
  if (!picture_start_for_overwrite(out, kind, width, height, depth, source_depth)) return false;
  // Black with alpha 255, four bytes at a time.
  const std::uint8_t black[4] = {0, 0, 0, 255};
  std::uint32_t word;
  std::memcpy(&word, black, 4);
  auto& pixels = out.frames[0].pixels;
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(pixels.data() + i, &word, 4);
  return true;
}

namespace {

bool decode_with(const std::uint8_t* data, std::size_t size, picture& out, const picture_row_sink* sink) {
  out = picture{};
  if (data == nullptr || size == 0) return false;
  const picture_reader* chosen = nullptr;
  for (const picture_reader* r : {&picture_reader_icon, &picture_reader_bmp}) {
    if (r->accepts(data, size)) {
      chosen = r;
      break;
    }
  }
  if (chosen == nullptr) {
    for (const picture_reader* r : reader_list()) {
      if (r->accepts(data, size)) {
        chosen = r;
        break;
      }
    }
  }
  if (chosen == nullptr) return false;
  const bool ok = sink != nullptr && chosen->decode_to_rows != nullptr ? chosen->decode_to_rows(data, size, out, *sink)
                                                                      : chosen->decode(data, size, out);
  if (!ok) out = picture{};
  return ok;
}

}  // namespace

bool picture_decode(const std::uint8_t* data, std::size_t size, picture& out) {
  return decode_with(data, size, out, nullptr);
}

bool picture_decode(const std::uint8_t* data, std::size_t size, picture& out, const picture_row_sink& sink) {
  return decode_with(data, size, out, &sink);
}
