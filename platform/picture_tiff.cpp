// TIFF reader (libtiff): the first directory, read through the library's RGBA interface with the
// first row at the top. The old Deflate (32946) and old-style JPEG (6) compressions are refused.
// libtiff's warnings are off; its errors go to its default handler (the standard error stream).
#include "picture.h"

#include <tiffio.h>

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

// The RGBA interface gives R, G, B, A in the bytes of each 32-bit value and premultiplies alpha;
// the picture wants B, G, R, A with straight alpha.
void raster_to_bgra(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    std::uint32_t v;
    std::memcpy(&v, &pixels[i], 4);
    unsigned r = TIFFGetR(v), g = TIFFGetG(v), b = TIFFGetB(v), a = TIFFGetA(v);
    if (a != 0 && a != 255) {
      r = r * 255 / a > 255 ? 255 : r * 255 / a;
      g = g * 255 / a > 255 ? 255 : g * 255 / a;
      b = b * 255 / a > 255 ? 255 : b * 255 / a;
    }
    pixels[i] = static_cast<std::uint8_t>(b);
    pixels[i + 1] = static_cast<std::uint8_t>(g);
    pixels[i + 2] = static_cast<std::uint8_t>(r);
    pixels[i + 3] = static_cast<std::uint8_t>(a);
  }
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
  if (!picture_start(out, picture_kind::tiff, width, height, 32, int{bits} * int{samples})) return false;
  // A vector's storage comes from operator new, aligned for 32-bit values.
  auto* raster = reinterpret_cast<std::uint32_t*>(out.frames[0].pixels.data());
  if (!TIFFReadRGBAImageOriented(tif, width, height, raster, ORIENTATION_TOPLEFT, 1)) return false;
  raster_to_bgra(out.frames[0].pixels);
  return true;
}

bool tiff_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  if (!has_signature(d, size)) return false;
  memory_file f{d, size, 0};
  TIFF* tif = open_memory(f);
  if (tif == nullptr) return false;
  bool ok = decode_open(tif, out);
  TIFFClose(tif);
  return ok;
}

}  // namespace

const picture_reader picture_reader_tiff = {picture_kind::tiff, tiff_accepts, tiff_decode};
