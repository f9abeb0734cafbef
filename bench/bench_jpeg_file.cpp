#include "bench_jpeg_file.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace {

struct jpeg_failure {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<jpeg_failure*>(cinfo->err)->jump, 1); }

std::uint8_t clamp_byte(double v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// One row of R, G, B: a few slow waves (sky, shapes), a faster one (texture) and grain.
void photo_row(std::vector<std::uint8_t>& row, int y, std::uint32_t& grain) {
  const double fy = y;
  for (std::size_t i = 0; i + 2 < row.size(); i += 3) {
    const double fx = static_cast<double>(i / 3);
    const double shape = 60 * std::sin(fx / 311 + std::sin(fy / 173) * 2) + 30 * std::sin((fx + fy) / 97);
    const double texture = 18 * std::sin(fx / 7.3 + fy / 11.1) * std::sin(fy / 5.7);
    grain = grain * 1664525u + 1013904223u;
    const double noise = static_cast<double>(grain >> 24) / 255.0 * 24 - 12;
    row[i] = clamp_byte(120 + shape + texture + noise);
    row[i + 1] = clamp_byte(110 + 0.8 * shape - texture + noise);
    row[i + 2] = clamp_byte(100 - 0.6 * shape + 0.5 * texture + noise);
  }
}

struct photo_job {
  int width = 0;
  int height = 0;
  int quality = 0;
  std::uint32_t grain = 0;
  std::vector<std::uint8_t> row;  // width x R, G, B
  unsigned char* data = nullptr;  // libjpeg's buffer; the caller frees it
  unsigned long size = 0;
};

// Nothing here may need a destructor: a failure jumps out past it.
bool compress(jpeg_compress_struct& cinfo, jpeg_failure& err, photo_job& job) {
  if (setjmp(err.jump)) return false;
  jpeg_mem_dest(&cinfo, &job.data, &job.size);
  cinfo.image_width = static_cast<JDIMENSION>(job.width);
  cinfo.image_height = static_cast<JDIMENSION>(job.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, job.quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    photo_row(job.row, static_cast<int>(cinfo.next_scanline), job.grain);
    JSAMPROW rows[1] = {job.row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  return true;
}

}  // namespace

bool jpeg_photo_write(const std::filesystem::path& file, int width, int height, int quality, std::uint32_t seed) {
  if (width <= 0 || height <= 0) return false;
  photo_job job;
  job.width = width;
  job.height = height;
  job.quality = quality;
  job.grain = seed;
  job.row.resize(static_cast<std::size_t>(width) * 3);
  jpeg_compress_struct cinfo{};
  jpeg_failure err{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpeg_fail;
  jpeg_create_compress(&cinfo);
  const bool ok = compress(cinfo, err, job);
  jpeg_destroy_compress(&cinfo);
  bool written = false;
  if (ok) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(job.data), static_cast<std::streamsize>(job.size));
    written = static_cast<bool>(out);
  }
  std::free(job.data);
  return written;
}
