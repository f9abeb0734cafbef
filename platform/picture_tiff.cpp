// TIFF reader (libtiff): the first directory, read through the library's RGBA interface with the
// first row at the top and put routines of our own that leave B, G, R, A with straight alpha. The
// old Deflate (32946) and old-style JPEG (6) compressions are refused.
// libtiff's warnings are off; its errors go to its default handler (the standard error stream).
#include "picture.h"

#include <tiffio.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// libtiff's own allocations for one strip or tile stay below this; hostile sizes fail early.
constexpr tmsize_t max_single_alloc = 256 * 1024 * 1024;

struct memory_file {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

tmsize_t mem_read(thandle_t h, void* to, tmsize_t count) {
  auto* f = static_cast<memory_file*>(h);
  if (count <= 0 || f->pos >= f->size) return 0;
  std::size_t n = f->size - f->pos;
  if (static_cast<std::size_t>(count) < n) n = static_cast<std::size_t>(count);
  std::memcpy(to, f->data + f->pos, n);
  f->pos += n;
  return static_cast<tmsize_t>(n);
}
tmsize_t mem_write(thandle_t, void*, tmsize_t) { return 0; }
toff_t mem_seek(thandle_t h, toff_t offset, int whence) {
  auto* f = static_cast<memory_file*>(h);
  std::uint64_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return static_cast<toff_t>(-1);
  // Offsets are unsigned; a "negative" relative seek arrives wrapped and wraps back here.
  std::uint64_t to = base + offset;
  if (to > SIZE_MAX) return static_cast<toff_t>(-1);
  f->pos = static_cast<std::size_t>(to);
  return to;
}
int mem_close(thandle_t) { return 0; }
toff_t mem_size(thandle_t h) { return static_cast<memory_file*>(h)->size; }
int mem_map(thandle_t, void**, toff_t*) { return 0; }
void mem_unmap(thandle_t, void*, toff_t) {}

bool has_signature(const std::uint8_t* d, std::size_t size) {
  if (size < 8) return false;
  bool little = d[0] == 'I' && d[1] == 'I' && (d[2] == 42 || d[2] == 43) && d[3] == 0;
  bool big = d[0] == 'M' && d[1] == 'M' && d[2] == 0 && (d[3] == 42 || d[3] == 43);
  return little || big;
}

TIFF* open_memory(memory_file& f) {
  TIFFSetWarningHandler(nullptr);
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, max_single_alloc);
  // "m": never map the data; the procedures above are the only way in.
  TIFF* tif = TIFFClientOpenExt("picture", "rm", &f, mem_read, mem_write, mem_seek, mem_close, mem_size, mem_map,
                                mem_unmap, options);
  TIFFOpenOptionsFree(options);
  return tif;
}

bool tiff_accepts(const std::uint8_t* d, std::size_t size) {
  if (!has_signature(d, size)) return false;
  memory_file f{d, size, 0};
  TIFF* tif = open_memory(f);
  if (tif == nullptr) return false;
  TIFFClose(tif);
  return true;
}

// 255 * c / a (rounded down, at most 255) as (255 * c * unpremultiply[a]) >> 32: for every
// 255 * c below 2^16 the reciprocal rounded up gives the exact quotient.
constexpr std::array<std::uint64_t, 256> make_unpremultiply() {
  std::array<std::uint64_t, 256> t{};
  for (std::uint64_t a = 1; a < 256; ++a) t[a] = (std::uint64_t{1} << 32) / a + 1;
  return t;
}
constexpr std::array<std::uint64_t, 256> unpremultiply = make_unpremultiply();

std::uint8_t straight(unsigned c, unsigned a) {
  std::uint64_t v = (std::uint64_t{c} * 255 * unpremultiply[a]) >> 32;
  return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

// One 32-bit store where the byte order allows it: this runs for every pixel.
void put_bgra(std::uint8_t* to, unsigned r, unsigned g, unsigned b, unsigned a) {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint32_t v = b | (g << 8) | (r << 16) | (a << 24);
    std::memcpy(to, &v, 4);
  } else {
    to[0] = static_cast<std::uint8_t>(b);
    to[1] = static_cast<std::uint8_t>(g);
    to[2] = static_cast<std::uint8_t>(r);
    to[3] = static_cast<std::uint8_t>(a);
  }
}

// Premultiplied R, G, B, A as the library packs them to B, G, R, A with straight alpha.
void packed_to_bgra(std::uint8_t* px) {
  std::uint32_t v;
  std::memcpy(&v, px, 4);
  unsigned r = TIFFGetR(v), g = TIFFGetG(v), b = TIFFGetB(v), a = TIFFGetA(v);
  if (a != 0 && a != 255) {
    r = straight(r, a);
    g = straight(g, a);
    b = straight(b, a);
  }
  put_bgra(px, r, g, b, a);
}

// The reader state with the library's own put routines, which the ones below call. The library
// hands a put routine its TIFFRGBAImage, so that comes first.
struct bgra_image {
  TIFFRGBAImage img;
  tileContigRoutine library_contig;
  tileSeparateRoutine library_separate;
};

bgra_image& outer(TIFFRGBAImage* img) { return *reinterpret_cast<bgra_image*>(img); }

// A put routine fills w x h pixels from cp on; after each row it steps w + toskew (which may be
// negative for bottom-up placement) values on.
void convert_block(std::uint32_t* cp, std::uint32_t w, std::uint32_t h, std::int32_t toskew) {
  const std::ptrdiff_t step = std::ptrdiff_t{w} + toskew;
  for (std::uint32_t y = 0; y < h; ++y, cp += step) {
    auto* px = reinterpret_cast<std::uint8_t*>(cp);
    for (std::uint32_t x = 0; x < w; ++x) packed_to_bgra(px + std::size_t{x} * 4);
  }
}

// Every other layout: the library's routine, then the block turned while it is still in cache.
void put_contig_converted(TIFFRGBAImage* img, std::uint32_t* cp, std::uint32_t x, std::uint32_t y, std::uint32_t w,
                          std::uint32_t h, std::int32_t fromskew, std::int32_t toskew, unsigned char* pp) {
  outer(img).library_contig(img, cp, x, y, w, h, fromskew, toskew, pp);
  convert_block(cp, w, h, toskew);
}
void put_separate_converted(TIFFRGBAImage* img, std::uint32_t* cp, std::uint32_t x, std::uint32_t y, std::uint32_t w,
                            std::uint32_t h, std::int32_t fromskew, std::int32_t toskew, unsigned char* r,
                            unsigned char* g, unsigned char* b, unsigned char* a) {
  outer(img).library_separate(img, cp, x, y, w, h, fromskew, toskew, r, g, b, a);
  convert_block(cp, w, h, toskew);
}

// 8-bit R, G, B (and alpha) samples stored together, the usual case: straight from the samples,
// so unassociated alpha keeps its colours exactly. fromskew counts pixels, as in the library.
void put_rgb8_contig(TIFFRGBAImage* img, std::uint32_t* cp, std::uint32_t, std::uint32_t, std::uint32_t w,
                     std::uint32_t h, std::int32_t fromskew, std::int32_t toskew, unsigned char* pp) {
  const std::size_t samples = img->samplesperpixel;
  const std::ptrdiff_t step = std::ptrdiff_t{w} + toskew;
  const std::ptrdiff_t skip = std::ptrdiff_t{fromskew} * static_cast<std::ptrdiff_t>(samples);
  const int alpha = img->alpha;
  for (std::uint32_t y = 0; y < h; ++y, cp += step, pp += skip) {
    auto* px = reinterpret_cast<std::uint8_t*>(cp);
    if (alpha == 0 && samples == 3) {  // a constant step the compiler can vectorise
      for (std::uint32_t x = 0; x < w; ++x, pp += 3) put_bgra(px + std::size_t{x} * 4, pp[0], pp[1], pp[2], 255);
    } else if (alpha == 0) {
      for (std::uint32_t x = 0; x < w; ++x, pp += samples) put_bgra(px + std::size_t{x} * 4, pp[0], pp[1], pp[2], 255);
    } else if (alpha == EXTRASAMPLE_UNASSALPHA) {
      for (std::uint32_t x = 0; x < w; ++x, pp += samples)
        put_bgra(px + std::size_t{x} * 4, pp[0], pp[1], pp[2], pp[3]);
    } else {
      for (std::uint32_t x = 0; x < w; ++x, pp += samples) {
        unsigned a = pp[3];
        if (a == 0 || a == 255)
          put_bgra(px + std::size_t{x} * 4, pp[0], pp[1], pp[2], a);
        else
          put_bgra(px + std::size_t{x} * 4, straight(pp[0], a), straight(pp[1], a), straight(pp[2], a), a);
      }
    }
  }
}

// Takes the library's put routine unless ours does the same work straight into B, G, R, A.
void choose_put(bgra_image& b) {
  TIFFRGBAImage& img = b.img;
  b.library_contig = img.isContig ? img.put.contig : nullptr;
  b.library_separate = img.isContig ? nullptr : img.put.separate;
  const bool rgb8 = img.isContig && img.photometric == PHOTOMETRIC_RGB && img.bitspersample == 8 &&
                    img.samplesperpixel >= (img.alpha != 0 ? 4 : 3) && img.Map == nullptr;
  if (rgb8)
    img.put.contig = put_rgb8_contig;
  else if (img.isContig)
    img.put.contig = put_contig_converted;
  else
    img.put.separate = put_separate_converted;
}

// The library's RGBA interface, first row at the top, with put routines that leave B, G, R, A
// with straight alpha. With stop-on-error the library fails rather than leave rows unwritten.
bool read_bgra(TIFF* tif, std::uint32_t width, std::uint32_t height, std::uint8_t* pixels) {
  char message[1024] = {};
  bgra_image b{};
  if (!TIFFRGBAImageBegin(&b.img, tif, 1, message)) return false;
  bool ok = (b.img.isContig ? b.img.put.contig != nullptr : b.img.put.separate != nullptr);
  if (ok) {
    choose_put(b);
    b.img.req_orientation = ORIENTATION_TOPLEFT;
    // A vector's storage comes from operator new, aligned for 32-bit values.
    ok = TIFFRGBAImageGet(&b.img, reinterpret_cast<std::uint32_t*>(pixels), width, height) != 0;
  }
  TIFFRGBAImageEnd(&b.img);
  return ok;
}

bool decode_open(TIFF* tif, picture& out) {
  std::uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  if (compression == COMPRESSION_DEFLATE || compression == COMPRESSION_OJPEG) return false;
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits = 1, samples = 1;
  if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height)) return false;
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  char message[1024] = {};
  if (!picture_size_ok(width, height) || !TIFFRGBAImageOK(tif, message)) return false;
  // read_bgra writes every pixel or fails.
  if (!picture_start_for_overwrite(out, picture_kind::tiff, width, height, 32, int{bits} * int{samples}))
    return false;
  return read_bgra(tif, width, height, out.frames[0].pixels.data());
}

bool tiff_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  if (!has_signature(d, size)) return false;
  memory_file f{d, size, 0};
  TIFF* tif = open_memory(f);
  if (tif == nullptr) return false;
  bool ok = decode_open(tif, out);
  TIFFClose(tif);
  if (!ok) out = picture{};  // pixels not yet read are undefined
  return ok;
}

}  // namespace

const picture_reader picture_reader_tiff = {picture_kind::tiff, tiff_accepts, tiff_decode};
