#include "picture_bench_bare.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

namespace {

struct jpeg_failure {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<jpeg_failure*>(cinfo->err)->jump, 1); }

bool jpeg_rows(jpeg_decompress_struct& cinfo, jpeg_failure& err, const std::vector<std::uint8_t>& data, bool bgra,
               unsigned eighths, bare_pixels& out) {
  if (setjmp(err.jump)) return false;
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (bgra) cinfo.out_color_space = JCS_EXT_BGRA;
  cinfo.scale_num = eighths;
  cinfo.scale_denom = 8;
  jpeg_start_decompress(&cinfo);
  const std::size_t stride = std::size_t{cinfo.output_width} * static_cast<std::size_t>(cinfo.output_components);
  out.width = cinfo.output_width;
  out.height = cinfo.output_height;
  out.bytes.reset(new std::uint8_t[stride * cinfo.output_height]);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.bytes.get() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

struct png_source {
  const std::vector<std::uint8_t>* data;
  std::size_t pos;
};

void png_read_memory(png_structp png, png_bytep to, std::size_t count) {
  auto* src = static_cast<png_source*>(png_get_io_ptr(png));
  if (src->data->size() - src->pos < count) png_error(png, "short");
  std::memcpy(to, src->data->data() + src->pos, count);
  src->pos += count;
}

bool png_rows(png_structp png, png_infop info, png_source& src, bare_pixels& out, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &src, png_read_memory);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // no effect when there is alpha already
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  out.width = png_get_image_width(png, info);
  out.height = png_get_image_height(png, info);
  out.bytes.reset(new std::uint8_t[std::size_t{out.width} * out.height * 4]);
  rows.resize(out.height);
  for (std::uint32_t y = 0; y < out.height; ++y) rows[y] = out.bytes.get() + std::size_t{y} * out.width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

struct tiff_source {
  const std::vector<std::uint8_t>* data;
  std::size_t pos;
};

tmsize_t tiff_read(thandle_t h, void* to, tmsize_t count) {
  auto* s = static_cast<tiff_source*>(h);
  const std::size_t left = s->data->size() - std::min(s->pos, s->data->size());
  const std::size_t n = std::min(left, static_cast<std::size_t>(count));
  std::memcpy(to, s->data->data() + s->pos, n);
  s->pos += n;
  return static_cast<tmsize_t>(n);
}
tmsize_t tiff_write(thandle_t, void*, tmsize_t) { return 0; }
toff_t tiff_seek(thandle_t h, toff_t offset, int whence) {
  auto* s = static_cast<tiff_source*>(h);
  const std::uint64_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->data->size() : 0;
  s->pos = static_cast<std::size_t>(base + offset);
  return s->pos;
}
int tiff_close(thandle_t) { return 0; }
toff_t tiff_size(thandle_t h) { return static_cast<tiff_source*>(h)->data->size(); }
int tiff_map(thandle_t, void**, toff_t*) { return 0; }
void tiff_unmap(thandle_t, void*, toff_t) {}

}  // namespace

bool bare_jpeg(const std::vector<std::uint8_t>& data, bool bgra, bare_pixels& out) {
  return bare_jpeg_scaled(data, bgra, 8, out);
}

bool bare_jpeg_scaled(const std::vector<std::uint8_t>& data, bool bgra, unsigned eighths, bare_pixels& out) {
  jpeg_decompress_struct cinfo{};
  jpeg_failure err{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpeg_fail;
  jpeg_create_decompress(&cinfo);
  const bool ok = jpeg_rows(cinfo, err, data, bgra, eighths, out);
  jpeg_destroy_decompress(&cinfo);
  return ok;
}

bool bare_png(const std::vector<std::uint8_t>& data, bare_pixels& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  png_source src{&data, 0};
  std::vector<png_bytep> rows;
  const bool ok = info != nullptr && png_rows(png, info, src, out, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

bool bare_tiff(const std::vector<std::uint8_t>& data, bare_pixels& out) {
  TIFFSetWarningHandler(nullptr);
  tiff_source src{&data, 0};
  TIFF* tif = TIFFClientOpen("bench", "rm", &src, tiff_read, tiff_write, tiff_seek, tiff_close, tiff_size, tiff_map,
                             tiff_unmap);
  if (tif == nullptr) return false;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &out.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &out.height);
  out.bytes.reset(new std::uint8_t[std::size_t{out.width} * out.height * 4]);
  const bool ok =
      TIFFReadRGBAImage(tif, out.width, out.height, reinterpret_cast<std::uint32_t*>(out.bytes.get()), 0) != 0;
  TIFFClose(tif);
  return ok;
}
