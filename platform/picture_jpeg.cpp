// JPEG reader (libjpeg-turbo, either the 6.2 or the 8 interface), into the frame or straight into a
// row sink: grey, YCbCr and RGB files come out as B, G, R; CMYK and YCCK files go through CMYK, read
// as Adobe-inverted (each stored colour multiplied by the stored black value).
#include "picture.h"

#include <algorithm>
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

// Where the rows go: width x height pixels from the top row on, stride bytes apart, each pixel
// B, G, R (3 bytes) or B, G, R, 255 (4 bytes).
struct row_target {
  std::uint8_t* top;
  std::size_t stride;
  int pixel_bytes;
  std::uint16_t width, height;
};

// The setjmp regions hold only libjpeg calls and plain loops, so a jump skips no C++ destructor.
bool read_header(jpeg_job& job, const std::uint8_t* d, std::size_t size) {
  if (setjmp(job.err.jump)) return false;
  jpeg_mem_src(&job.cinfo, d, static_cast<unsigned long>(size));
  if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
  job.cmyk = job.cinfo.jpeg_color_space == JCS_CMYK || job.cinfo.jpeg_color_space == JCS_YCCK;
  return true;
}

// The smallest of libjpeg's reduced sizes (num/8 of the picture's) that is at least least_w x
// least_h, as output_width and output_height; the picture's own size when none is smaller.
bool choose_scale(jpeg_job& job, unsigned least_w, unsigned least_h) {
  if (setjmp(job.err.jump)) return false;
  for (unsigned num = 1; num <= 8; ++num) {
    job.cinfo.scale_num = num;
    job.cinfo.scale_denom = 8;
    jpeg_calc_output_dimensions(&job.cinfo);
    if (job.cinfo.output_width >= least_w && job.cinfo.output_height >= least_h) return true;
  }
  return true;  // num 8: the picture's own size
}

// One row of C, M, Y, K (inverted) to the target's B, G, R (and 255).
void cmyk_row_to(const std::uint8_t* cmyk, std::uint8_t* to, std::size_t width, int pixel_bytes) {
  for (std::size_t x = 0; x < width; ++x, cmyk += 4, to += pixel_bytes) {
    const unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    to[0] = static_cast<std::uint8_t>((y * k + 127) / 255);
    to[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    to[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    if (pixel_bytes == 4) to[3] = 255;
  }
}

// Writes every row or fails; libjpeg itself makes up rows for data that ends early.
bool read_rows(jpeg_job& job, const row_target& t) {
  if (setjmp(job.err.jump)) return false;
  jpeg_start_decompress(&job.cinfo);
  if (job.cinfo.output_components != (job.cmyk ? 4 : t.pixel_bytes) || job.cinfo.output_width != t.width ||
      job.cinfo.output_height != t.height)
    return false;
  // CMYK goes through one row of libjpeg's own memory, freed with the decoder.
  JSAMPARRAY cmyk = job.cmyk ? job.cinfo.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&job.cinfo), JPOOL_IMAGE,
                                                           job.cinfo.output_width * 4, 1)
                             : nullptr;
  while (job.cinfo.output_scanline < job.cinfo.output_height) {
    std::uint8_t* to = t.top + std::size_t{job.cinfo.output_scanline} * t.stride;
    JSAMPROW row = cmyk != nullptr ? cmyk[0] : to;
    if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1) return false;
    if (cmyk != nullptr) cmyk_row_to(row, to, t.width, t.pixel_bytes);
  }
  return true;
}

bool decode_with(jpeg_job& job, const std::uint8_t* d, std::size_t size, picture& out, const picture_row_sink* sink) {
  if (!read_header(job, d, size)) return false;
  const std::uint64_t w = job.cinfo.image_width, h = job.cinfo.image_height;
  const int source_depth = job.cmyk ? 32 : 24;
  row_target t{};
  if (sink != nullptr) {
    if (!picture_start_without_frame(out, picture_kind::jpeg, w, h, 24, source_depth)) return false;
    job.cinfo.out_color_space = job.cmyk ? JCS_CMYK : JCS_EXT_BGR;
    t.width = out.width;
    t.height = out.height;
    if (sink->least_size != nullptr) {
      std::uint16_t least_w = out.width, least_h = out.height;
      sink->least_size(sink->context, out.width, out.height, least_w, least_h);
      if (!choose_scale(job, least_w, least_h)) return false;
      // Never above the picture's size, so both fit the 16 bits of a picture's sides.
      t.width = static_cast<std::uint16_t>(std::min<JDIMENSION>(job.cinfo.output_width, out.width));
      t.height = static_cast<std::uint16_t>(std::min<JDIMENSION>(job.cinfo.output_height, out.height));
    }
    t.top = sink->rows(sink->context, t.width, t.height, 24, t.stride);
    t.pixel_bytes = 3;
  } else {
    if (!picture_start_for_overwrite(out, picture_kind::jpeg, w, h, 24, source_depth)) return false;
    job.cinfo.out_color_space = job.cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    t.top = out.frames[0].pixels.data();
    t.stride = std::size_t{out.width} * 4;
    t.pixel_bytes = 4;
    t.width = out.width;
    t.height = out.height;
  }
  if (t.top == nullptr) return false;
  return read_rows(job, t);
}

bool jpeg_accepts(const std::uint8_t* d, std::size_t size) { return size >= 2 && d[0] == 0xFF && d[1] == 0xD8; }

bool decode(const std::uint8_t* d, std::size_t size, picture& out, const picture_row_sink* sink) {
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
  bool ok = decode_with(job, d, size, out, sink);
  jpeg_destroy_decompress(&job.cinfo);
  if (!ok) out = picture{};  // rows not yet read are undefined
  return ok;
}

bool jpeg_decode(const std::uint8_t* d, std::size_t size, picture& out) { return decode(d, size, out, nullptr); }

bool jpeg_decode_to_rows(const std::uint8_t* d, std::size_t size, picture& out, const picture_row_sink& sink) {
  return decode(d, size, out, &sink);
}

}  // namespace

const picture_reader picture_reader_jpeg = {picture_kind::jpeg, jpeg_accepts, jpeg_decode,
                                            jpeg_decode_to_rows};
