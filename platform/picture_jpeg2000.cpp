// JPEG 2000 reader (OpenJPEG 2): a JP2 file or a bare codestream with three components (R, G, B)
// or four (the fourth is alpha). Components of any precision are scaled to 8 bits
// (v * 255 / (2^precision - 1), rounded); subsampled components are sampled at the nearest point.
#include "picture.h"

#include <openjpeg.h>

#include <cstring>

namespace {

const std::uint8_t jp2_signature[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
const std::uint8_t codestream_start[4] = {0xFF, 0x4F, 0xFF, 0x51};

struct memory_stream {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

OPJ_SIZE_T stream_read(void* to, OPJ_SIZE_T count, void* user) {
  auto* s = static_cast<memory_stream*>(user);
  if (s->pos >= s->size) return static_cast<OPJ_SIZE_T>(-1);  // the library's end-of-stream value
  std::size_t n = s->size - s->pos < count ? s->size - s->pos : count;
  std::memcpy(to, s->data + s->pos, n);
  s->pos += n;
  return n;
}
OPJ_OFF_T stream_skip(OPJ_OFF_T count, void* user) {
  auto* s = static_cast<memory_stream*>(user);
  if (count < 0) {
    std::size_t back = static_cast<std::size_t>(-count);
    if (back > s->pos) return -1;
    s->pos -= back;
    return count;
  }
  std::size_t n = s->size - s->pos < static_cast<std::uint64_t>(count) ? s->size - s->pos : static_cast<std::size_t>(count);
  s->pos += n;
  return static_cast<OPJ_OFF_T>(n);
}
OPJ_BOOL stream_seek(OPJ_OFF_T to, void* user) {
  auto* s = static_cast<memory_stream*>(user);
  if (to < 0 || static_cast<std::uint64_t>(to) > s->size) return OPJ_FALSE;
  s->pos = static_cast<std::size_t>(to);
  return OPJ_TRUE;
}
void quiet(const char*, void*) {}

enum class j2k_form { none, jp2, codestream };

j2k_form form_of(const std::uint8_t* d, std::size_t size) {
  if (size >= 12 && std::memcmp(d, jp2_signature, 12) == 0) return j2k_form::jp2;
  if (size >= 4 && std::memcmp(d, codestream_start, 4) == 0) return j2k_form::codestream;
  return j2k_form::none;
}

// Codec, stream and the image its header describes; released together.
struct j2k_job {
  memory_stream source{};
  opj_codec_t* codec = nullptr;
  opj_stream_t* stream = nullptr;
  opj_image_t* image = nullptr;
};

void release(j2k_job& job) {
  if (job.image != nullptr) opj_image_destroy(job.image);
  if (job.stream != nullptr) opj_stream_destroy(job.stream);
  if (job.codec != nullptr) opj_destroy_codec(job.codec);
  job = j2k_job{};
}

bool open_header(j2k_job& job, const std::uint8_t* d, std::size_t size) {
  j2k_form form = form_of(d, size);
  if (form == j2k_form::none) return false;
  job.source = {d, size, 0};
  job.codec = opj_create_decompress(form == j2k_form::jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
  if (job.codec == nullptr) return false;
  opj_set_info_handler(job.codec, quiet, nullptr);
  opj_set_warning_handler(job.codec, quiet, nullptr);
  opj_set_error_handler(job.codec, quiet, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(job.codec, &parameters)) return false;
  job.stream = opj_stream_create(64 * 1024, OPJ_TRUE);
  if (job.stream == nullptr) return false;
  opj_stream_set_user_data(job.stream, &job.source, nullptr);
  opj_stream_set_user_data_length(job.stream, size);
  opj_stream_set_read_function(job.stream, stream_read);
  opj_stream_set_skip_function(job.stream, stream_skip);
  opj_stream_set_seek_function(job.stream, stream_seek);
  return opj_read_header(job.stream, job.codec, &job.image) && job.image != nullptr;
}

bool components_ok(const opj_image_t* image) { return image->numcomps == 3 || image->numcomps == 4; }

bool jpeg2000_accepts(const std::uint8_t* d, std::size_t size) {
  j2k_job job;
  bool ok = open_header(job, d, size) && components_ok(job.image);
  release(job);
  return ok;
}

std::uint8_t to_8_bits(const opj_image_comp_t& c, OPJ_INT32 raw) {
  std::int64_t v = raw;
  if (c.sgnd) v += std::int64_t{1} << (c.prec - 1);
  std::int64_t max = (std::int64_t{1} << c.prec) - 1;
  if (v < 0) v = 0;
  if (v > max) v = max;
  return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
}

std::uint8_t clamp_byte(double v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5); }

bool fill(const opj_image_t* image, picture& out) {
  for (OPJ_UINT32 i = 0; i < image->numcomps; ++i) {
    const opj_image_comp_t& c = image->comps[i];
    if (c.data == nullptr || c.w == 0 || c.h == 0 || c.prec == 0 || c.prec > 31) return false;
  }
  const bool sycc = image->color_space == OPJ_CLRSPC_SYCC;
  const std::size_t width = out.width, height = out.height;
  std::uint8_t* p = out.frames[0].pixels.data();
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x, p += 4) {
      std::uint8_t v[4] = {0, 0, 0, 255};
      for (OPJ_UINT32 i = 0; i < image->numcomps; ++i) {
        const opj_image_comp_t& c = image->comps[i];
        std::size_t cx = x * c.w / width, cy = y * c.h / height;
        v[i] = to_8_bits(c, c.data[cy * c.w + cx]);
      }
      if (sycc) {  // Y, Cb, Cr to R, G, B
        double luma = v[0], cb = v[1] - 128.0, cr = v[2] - 128.0;
        v[0] = clamp_byte(luma + 1.402 * cr);
        v[1] = clamp_byte(luma - 0.344136 * cb - 0.714136 * cr);
        v[2] = clamp_byte(luma + 1.772 * cb);
      }
      p[0] = v[2];
      p[1] = v[1];
      p[2] = v[0];
      p[3] = v[3];
    }
  }
  return true;
}

bool decode_with(j2k_job& job, const std::uint8_t* d, std::size_t size, picture& out) {
  if (!open_header(job, d, size) || !components_ok(job.image)) return false;
  const opj_image_t* image = job.image;
  if (image->x1 <= image->x0 || image->y1 <= image->y0) return false;
  std::uint64_t width = image->x1 - image->x0, height = image->y1 - image->y0;
  if (!picture_size_ok(width, height)) return false;
  if (!opj_decode(job.codec, job.stream, job.image) || !opj_end_decompress(job.codec, job.stream)) return false;
  if (!components_ok(job.image)) return false;
  const int components = static_cast<int>(job.image->numcomps);
  const int depth = components == 4 ? 32 : 24;
  // fill writes every pixel, or fails before the first.
  if (!picture_start_for_overwrite(out, picture_kind::jpeg2000, width, height, depth, depth))
    return false;
  return fill(job.image, out);
}

bool jpeg2000_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  j2k_job job;
  bool ok = decode_with(job, d, size, out);
  release(job);
  if (!ok) out = picture{};
  return ok;
}

}  // namespace

const picture_reader picture_reader_jpeg2000 = {picture_kind::jpeg2000, jpeg2000_accepts, jpeg2000_decode};
