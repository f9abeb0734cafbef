// PNG reader (libpng): every colour type and bit depth becomes 8-bit B, G, R with alpha when the
// picture has an alpha channel or a transparency chunk; into the frame or straight into a row sink
// (three bytes a pixel without alpha there).
#include "picture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

struct png_job {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
};

void read_bytes(png_structp png, png_bytep to, std::size_t count) {
  auto* job = static_cast<png_job*>(png_get_io_ptr(png));
  if (job->size - job->pos < count) png_error(png, "truncated");
  std::memcpy(to, job->data + job->pos, count);
  job->pos += count;
}

// Errors return through the jump buffer without a message; warnings are dropped.
void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// The setjmp regions hold only libpng calls, so a jump skips no C++ destructor.
bool read_header(png_job& job) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_set_read_fn(job.png, &job, read_bytes);
  png_set_user_limits(job.png, 65535, 65535);
  // Text, colour profiles and suggested palettes change no pixel here; skipped unread, a hostile file
  // cannot make libpng inflate megabytes of them for nothing.
  static const png_byte unused_chunks[] = {'i', 'C', 'C', 'P', 0, 'i', 'T', 'X', 't', 0, 's', 'P', 'L', 'T', 0,
                                           't', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0};
  png_set_keep_unknown_chunks(job.png, PNG_HANDLE_CHUNK_NEVER, unused_chunks, sizeof unused_chunks / 5);
  png_read_info(job.png, job.info);
  return true;
}

bool set_transforms(png_job& job, bool alpha, bool filler) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_set_expand(job.png);  // palette and low grey depths to 8 bits, tRNS to alpha
  png_set_scale_16(job.png);
  png_set_gray_to_rgb(job.png);
  png_set_bgr(job.png);
  if (!alpha && filler) png_set_filler(job.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  return true;
}

bool read_rows(png_job& job, png_bytepp rows) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_read_image(job.png, rows);
  return true;
}

int source_depth(int colour_type, int bit_depth, bool trns) {
  switch (colour_type) {
    case PNG_COLOR_TYPE_RGB: return trns ? 32 : 24;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 32;
    case PNG_COLOR_TYPE_PALETTE: return trns ? 32 : bit_depth;
    case PNG_COLOR_TYPE_GRAY: return trns && bit_depth < 8 ? 8 : bit_depth;
    default: return bit_depth;  // grey with alpha
  }
}

bool decode_with(png_job& job, picture& out, const picture_row_sink* sink) {
  if (!read_header(job)) return false;
  png_uint_32 width = png_get_image_width(job.png, job.info);
  png_uint_32 height = png_get_image_height(job.png, job.info);
  int colour_type = png_get_color_type(job.png, job.info);
  int bit_depth = png_get_bit_depth(job.png, job.info);
  bool trns = png_get_valid(job.png, job.info, PNG_INFO_tRNS) != 0;
  bool alpha = trns || (colour_type & PNG_COLOR_MASK_ALPHA) != 0;
  if (!picture_size_ok(width, height)) return false;
  const int depth = alpha ? 32 : 24;
  // A frame has four bytes a pixel always; a sink takes three without alpha.
  const std::size_t pixel_bytes = sink != nullptr && !alpha ? 3 : 4;
  if (!set_transforms(job, alpha, pixel_bytes == 4)) return false;
  if (png_get_rowbytes(job.png, job.info) != std::size_t{width} * pixel_bytes) return false;
  const int from_depth = source_depth(colour_type, bit_depth, trns);
  // png_read_image writes every pixel (an interlaced picture over its passes) or fails.
  std::uint8_t* top = nullptr;
  std::size_t stride = std::size_t{width} * 4;
  if (sink != nullptr) {
    if (!picture_start_without_frame(out, picture_kind::png, width, height, depth, from_depth)) return false;
    top = sink->rows(sink->context, out.width, out.height, depth, stride);
  } else {
    if (!picture_start_for_overwrite(out, picture_kind::png, width, height, depth, from_depth)) return false;
    top = out.frames[0].pixels.data();
  }
  if (top == nullptr) return false;
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = top + std::size_t{y} * stride;
  return read_rows(job, rows.data());
}

bool png_accepts(const std::uint8_t* d, std::size_t size) { return size >= 8 && png_sig_cmp(d, 0, 8) == 0; }

bool decode(const std::uint8_t* d, std::size_t size, picture& out, const picture_row_sink* sink) {
  png_job job;
  job.data = d;
  job.size = size;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (job.png == nullptr) return false;
  job.info = png_create_info_struct(job.png);
  bool ok = job.info != nullptr && decode_with(job, out, sink);
  png_destroy_read_struct(&job.png, &job.info, nullptr);
  if (!ok) out = picture{};  // rows not yet read are undefined
  return ok;
}

bool png_decode(const std::uint8_t* d, std::size_t size, picture& out) { return decode(d, size, out, nullptr); }

bool png_decode_to_rows(const std::uint8_t* d, std::size_t size, picture& out, const picture_row_sink& sink) {
  return decode(d, size, out, &sink);
}

}  // namespace

const picture_reader picture_reader_png = {picture_kind::png, png_accepts, png_decode, png_decode_to_rows};
