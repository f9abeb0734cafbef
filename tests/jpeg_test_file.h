#pragma once
// JPEG files made with libjpeg for the tests of decoding at reduced sizes.
#include <jpeglib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A JPEG at quality 92 of soft gradients and waves (a photo's content, without grain that would
// make any two resamplers differ), in colour, grey or CMYK.
inline std::vector<std::uint8_t> jpeg_of(int width, int height, J_COLOR_SPACE space) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
  c.in_color_space = space;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 92, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(c.input_components));
  while (c.next_scanline < c.image_height) {
    const double y = c.next_scanline;
    for (int x = 0; x < width; ++x) {
      const double v[4] = {255.0 * x / width, 255.0 * y / height,
                           128.0 + 100.0 * std::sin(x / 97.0) * std::cos(y / 131.0),
                           200.0 + 40.0 * std::sin((x + y) / 150.0)};
      for (int k = 0; k < c.input_components; ++k)
        row[static_cast<std::size_t>(x * c.input_components + k)] = static_cast<JSAMPLE>(std::lround(v[k]));
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&c, &p, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> bytes(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return bytes;
}

}  // namespace
