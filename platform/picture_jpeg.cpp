// JPEG reader (libjpeg-turbo, either the 6.2 or the 8 interface): grey, YCbCr and RGB files come
// out as B, G, R; CMYK and YCCK files go through CMYK, read as Adobe-inverted (each stored colour
// multiplied by the stored black value).
#include "picture.h"

#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Progressive data may hold any number of scans, each a pass over the whole picture; more than
// this is hostile data, not a photograph.
constexpr int max_scans = 500;

struct error_manager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void on_error(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<error_manager*>(cinfo->err)->jump, 1);
}
void on_message(j_common_ptr, int) {}  // corrupt-data warnings: libjpeg goes on with what it has
void on_output(j_common_ptr) {}

void on_progress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->is_decompressor && d->input_scan_number > max_scans) on_error(cinfo);
}

struct jpeg_job {
  jpeg_decompress_struct cinfo;
  error_manager err;
  jpeg_progress_mgr progress;
  bool cmyk = false;
};

// The setjmp regions hold only libjpeg calls, so a jump skips no C++ destructor.
bool read_header(jpeg_job& job, const std::uint8_t* d, std::size_t size) {
  if (setjmp(job.err.jump)) return false;
  jpeg_mem_src(&job.cinfo, d, static_cast<unsigned long>(size));
  if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
  job.cmyk = job.cinfo.jpeg_color_space == JCS_CMYK || job.cinfo.jpeg_color_space == JCS_YCCK;
  job.cinfo.out_color_space = job.cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  return true;
}

bool read_rows(jpeg_job& job, std::uint8_t* pixels) {
  if (setjmp(job.err.jump)) return false;
  jpeg_start_decompress(&job.cinfo);
  if (job.cinfo.output_components != 4) return false;
  const std::size_t stride = std::size_t{job.cinfo.output_width} * 4;
  while (job.cinfo.output_scanline < job.cinfo.output_height) {
    JSAMPROW row = pixels + std::size_t{job.cinfo.output_scanline} * stride;
    if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1) return false;
  }
  return true;
}

// C, M, Y, K (inverted) in place to B, G, R, 255.
void cmyk_to_bgra(picture_bytes& pixels) {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    unsigned c = pixels[i], m = pixels[i + 1], y = pixels[i + 2], k = pixels[i + 3];
    pixels[i] = static_cast<std::uint8_t>((y * k + 127) / 255);
    pixels[i + 1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    pixels[i + 2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    pixels[i + 3] = 255;
  }
}

bool decode_with(jpeg_job& job, const std::uint8_t* d, std::size_t size, picture& out) {
  if (!read_header(job, d, size)) return false;
  // read_rows writes every row or fails; libjpeg itself makes up rows for data that ends early.
  if (!picture_start_for_overwrite(out, picture_kind::jpeg, job.cinfo.image_width, job.cinfo.image_height, 24,
                                   job.cmyk ? 32 : 24))
    return false;
  if (!read_rows(job, out.frames[0].pixels.data())) return false;
  if (job.cinfo.output_width != out.width || job.cinfo.output_height != out.height) return false;
  if (job.cmyk) cmyk_to_bgra(out.frames[0].pixels);
  return true;
}

bool jpeg_accepts(const std::uint8_t* d, std::size_t size) { return size >= 2 && d[0] == 0xFF && d[1] == 0xD8; }

bool jpeg_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  if (size > ULONG_MAX) return false;
  jpeg_job job{};
  job.cinfo.err = jpeg_std_error(&job.err.pub);
  job.err.pub.error_exit = on_error;
  job.err.pub.emit_message = on_message;
  job.err.pub.output_message = on_output;
  if (setjmp(job.err.jump)) {
    jpeg_destroy_decompress(&job.cinfo);
    out = picture{};
    return false;
  }
  jpeg_create_decompress(&job.cinfo);
  job.progress.progress_monitor = on_progress;
  job.cinfo.progress = &job.progress;
  bool ok = decode_with(job, d, size, out);
  jpeg_destroy_decompress(&job.cinfo);
  if (!ok) out = picture{};  // rows not yet read are undefined
  return ok;
}

}  // namespace

const picture_reader picture_reader_jpeg = {picture_kind::jpeg, jpeg_accepts, jpeg_decode};
