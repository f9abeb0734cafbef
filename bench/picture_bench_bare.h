#pragma once
// The libraries' own decodes, as a program that uses them directly would write them: the yardstick
// for the readers. Each returns false when the library refuses the data.
#include <cstdint>
#include <memory>
#include <vector>

struct bare_pixels {
  std::unique_ptr<std::uint8_t[]> bytes;  // not cleared first: the library writes every byte
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// libjpeg from memory, row by row: R, G, B (its default output), or B, G, R, A (libjpeg-turbo's
// extension, what the reader asks for).
bool bare_jpeg(const std::vector<std::uint8_t>& data, bool bgra, bare_pixels& out);
// The same at eighths/8 of the size (libjpeg's scaled decode; 8 is the full size).
bool bare_jpeg_scaled(const std::vector<std::uint8_t>& data, bool bgra, unsigned eighths, bare_pixels& out);
// libpng from memory into 8-bit R, G, B, A rows.
bool bare_png(const std::vector<std::uint8_t>& data, bare_pixels& out);
// libtiff from memory: TIFFReadRGBAImage into its raster.
bool bare_tiff(const std::vector<std::uint8_t>& data, bare_pixels& out);
