// The static picture libraries of the Windows build: each linked library is the version the build
// script fetched, and each really encodes and decodes a small picture in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>
#include <png.h>
#include <jpeglib.h>
#include <tiffio.h>
#include <openjpeg.h>
#include <gif_lib.h>

#include "qor_win_deps_versions.h"

namespace {

// --- fixtures -----------------------------------------------------------------------------------

// A 16x8 RGB picture: red left half, blue right half, so a decoder that mixes up rows, columns or
// channels shows.
struct picture {
  int width = 16;
  int height = 8;
  std::vector<unsigned char> rgb;
};

picture two_tone_picture() {
  picture p;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool left = x < p.width / 2;
      p.rgb.insert(p.rgb.end(), {static_cast<unsigned char>(left ? 200 : 10), 30,
                                 static_cast<unsigned char>(left ? 20 : 220)});
    }
  return p;
}

// Bytes with a read/write position: the stream behind TIFFClientOpen, OpenJPEG's streams and giflib.
struct memory_file {
  std::vector<unsigned char> bytes;
  std::size_t pos = 0;
};

std::size_t memory_read(memory_file& f, void* out, std::size_t n) {
  n = std::min(n, f.pos < f.bytes.size() ? f.bytes.size() - f.pos : 0);
  if (n > 0) std::memcpy(out, f.bytes.data() + f.pos, n);
  f.pos += n;
  return n;
}

std::size_t memory_write(memory_file& f, const void* data, std::size_t n) {
  if (f.pos + n > f.bytes.size()) f.bytes.resize(f.pos + n);
  if (n > 0) std::memcpy(f.bytes.data() + f.pos, data, n);
  f.pos += n;
  return n;
}

bool memory_seek(memory_file& f, std::int64_t to) {
  if (to < 0) return false;
  f.pos = static_cast<std::size_t>(to);
  return true;
}

// "1.2.3" from a number 1002003 as libjpeg-turbo writes its version.
std::string dotted_version(long number) {
  return std::to_string(number / 1000000) + "." + std::to_string(number / 1000 % 1000) + "." +
         std::to_string(number % 1000);
}

// "4.5.0" from "LIBTIFF, Version 4.5.0\nCopyright ...".
std::string tiff_version() {
  const std::string text = TIFFGetVersion();
  const std::string marker = "Version ";
  const auto at = text.find(marker);
  if (at == std::string::npos) return text;
  const auto begin = at + marker.size();
  return text.substr(begin, text.find('\n', begin) - begin);
}

// --- versions -----------------------------------------------------------------------------------

TEST(picture_libs, linked_versions_are_the_built_ones) {
  struct version_case { const char* library; std::string linked, built; };
  const version_case cases[] = {
      {"zlib", zlibVersion(), QOR_WIN_DEPS_ZLIB_VERSION},
      {"libpng", png_get_libpng_ver(nullptr), QOR_WIN_DEPS_PNG_VERSION},
      // libjpeg-turbo and giflib report their version only in their headers.
      {"libjpeg-turbo", dotted_version(LIBJPEG_TURBO_VERSION_NUMBER), QOR_WIN_DEPS_JPEG_VERSION},
      {"libtiff", tiff_version(), QOR_WIN_DEPS_TIFF_VERSION},
      {"OpenJPEG", opj_version(), QOR_WIN_DEPS_OPENJP2_VERSION},
      {"giflib",
       std::to_string(GIFLIB_MAJOR) + "." + std::to_string(GIFLIB_MINOR) + "." + std::to_string(GIFLIB_RELEASE),
       QOR_WIN_DEPS_GIF_VERSION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    EXPECT_EQ(c.linked, c.built);
  }
}

TEST(picture_libs, headers_match_the_linked_libraries) {
  EXPECT_STREQ(zlibVersion(), ZLIB_VERSION);
  EXPECT_EQ(png_access_version_number(), static_cast<png_uint_32>(PNG_LIBPNG_VER));
  EXPECT_EQ(tiff_version(), std::to_string(TIFFLIB_MAJOR_VERSION) + "." + std::to_string(TIFFLIB_MINOR_VERSION) +
                                "." + std::to_string(TIFFLIB_MICRO_VERSION));
  EXPECT_EQ(std::string(opj_version()), std::to_string(OPJ_VERSION_MAJOR) + "." + std::to_string(OPJ_VERSION_MINOR) +
                                            "." + std::to_string(OPJ_VERSION_BUILD));
}

// --- zlib ---------------------------------------------------------------------------------------

TEST(picture_libs, zlib_round_trip) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "QOR startet Programme. ";
  std::vector<Bytef> packed(compressBound(static_cast<uLong>(text.size())));
  uLongf packed_size = static_cast<uLongf>(packed.size());
  ASSERT_EQ(compress2(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text.data()),
                      static_cast<uLong>(text.size()), Z_BEST_COMPRESSION),
            Z_OK);
  EXPECT_LT(packed_size, text.size() / 10);

  std::string back(text.size(), '\0');
  uLongf back_size = static_cast<uLongf>(back.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &back_size, packed.data(), packed_size), Z_OK);
  EXPECT_EQ(back_size, text.size());
  EXPECT_EQ(back, text);

  // Damaged data is reported, not decoded.
  packed[packed_size / 2] ^= 0x55;
  back_size = static_cast<uLongf>(back.size());
  EXPECT_NE(uncompress(reinterpret_cast<Bytef*>(back.data()), &back_size, packed.data(), packed_size), Z_OK);
}

// --- libpng -------------------------------------------------------------------------------------

TEST(picture_libs, png_round_trip) {
  const picture p = two_tone_picture();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, p.rgb.data(), 0, nullptr)) << image.message;
  std::vector<unsigned char> encoded(size);
  ASSERT_TRUE(png_image_write_to_memory(&image, encoded.data(), &size, 0, p.rgb.data(), 0, nullptr))
      << image.message;
  encoded.resize(size);
  EXPECT_EQ(png_sig_cmp(encoded.data(), 0, 8), 0);

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&read, encoded.data(), encoded.size())) << read.message;
  EXPECT_EQ(read.width, image.width);
  EXPECT_EQ(read.height, image.height);
  read.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels(p.rgb.size());
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr)) << read.message;
  EXPECT_EQ(pixels, p.rgb);

  // A cut-off file fails cleanly.
  png_image broken{};
  broken.version = PNG_IMAGE_VERSION;
  EXPECT_FALSE(png_image_begin_read_from_memory(&broken, encoded.data(), 20));
  png_image_free(&broken);
}

// --- libjpeg-turbo ------------------------------------------------------------------------------

// libjpeg reports errors through error_exit, which must not return: it jumps back to the caller.
struct jpeg_trap {
  jpeg_error_mgr mgr;  // first, so the library's pointer to it is a pointer to the trap
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jpeg_trap_exit(j_common_ptr cinfo) {
  auto* trap = reinterpret_cast<jpeg_trap*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, trap->message);
  std::longjmp(trap->jump, 1);
}

void jpeg_quiet(j_common_ptr, int) {}

void arm(jpeg_trap& trap) {
  jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = jpeg_trap_exit;
  trap.mgr.emit_message = jpeg_quiet;
  trap.message[0] = '\0';
}

// The functions that set a jump point hold only plain data, so the jump skips no destructor.
bool jpeg_create_and_destroy_decompressor(jpeg_trap& trap) {
  jpeg_decompress_struct cinfo{};
  cinfo.err = &trap.mgr;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);  // checks our JPEG_LIB_VERSION and struct size against the library's
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool jpeg_encode(jpeg_trap& trap, const picture& p, unsigned char** out, unsigned long* size) {
  jpeg_compress_struct cinfo{};
  cinfo.err = &trap.mgr;
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = static_cast<JDIMENSION>(p.width);
  cinfo.image_height = static_cast<JDIMENSION>(p.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  // Full-resolution chroma: the red/blue edge then falls on a block border and survives nearly intact.
  cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(p.rgb.data()) + cinfo.next_scanline * cinfo.image_width * 3;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// Decodes into rgb, which has room for width * height * 3 bytes; the size found is returned.
bool jpeg_decode(jpeg_trap& trap, const unsigned char* data, unsigned long size, unsigned char* rgb, int width,
                 int height, JDIMENSION* found_width, JDIMENSION* found_height) {
  jpeg_decompress_struct cinfo{};
  cinfo.err = &trap.mgr;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  *found_width = cinfo.output_width;
  *found_height = cinfo.output_height;
  const bool fits = cinfo.output_width == static_cast<JDIMENSION>(width) &&
                    cinfo.output_height == static_cast<JDIMENSION>(height) && cinfo.output_components == 3;
  if (fits) {
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = rgb + cinfo.output_scanline * cinfo.output_width * 3;
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
  }
  jpeg_destroy_decompress(&cinfo);
  return fits;
}

// Lossy codecs: every sample within tolerance of the original.
void expect_close(const std::vector<unsigned char>& got, const std::vector<unsigned char>& want, int tolerance) {
  ASSERT_EQ(got.size(), want.size());
  int worst = 0;
  for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(got[i] - want[i]));
  EXPECT_LE(worst, tolerance);
}

TEST(picture_libs, jpeg_has_the_version_8_interface) {
  EXPECT_EQ(JPEG_LIB_VERSION, 80);
  jpeg_trap trap;
  arm(trap);
  EXPECT_TRUE(jpeg_create_and_destroy_decompressor(trap)) << trap.message;
}

TEST(picture_libs, jpeg_round_trip) {
  const picture p = two_tone_picture();
  jpeg_trap trap;
  arm(trap);
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  const bool encoded_ok = jpeg_encode(trap, p, &encoded, &size);
  const std::vector<unsigned char> jpeg(encoded, encoded + (encoded_ok ? size : 0));
  std::free(encoded);
  ASSERT_TRUE(encoded_ok) << trap.message;
  ASSERT_GT(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);

  std::vector<unsigned char> pixels(p.rgb.size());
  JDIMENSION width = 0, height = 0;
  ASSERT_TRUE(jpeg_decode(trap, jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels.data(), p.width,
                          p.height, &width, &height))
      << trap.message << " (" << width << "x" << height << ")";
  expect_close(pixels, p.rgb, 8);

  // A file cut off inside its header is an error, reported through error_exit.
  arm(trap);
  EXPECT_FALSE(jpeg_decode(trap, jpeg.data(), 40, pixels.data(), p.width, p.height, &width, &height));
  EXPECT_NE(trap.message[0], '\0');
}

// --- libtiff ------------------------------------------------------------------------------------

memory_file& tiff_file(thandle_t h) { return *reinterpret_cast<memory_file*>(h); }

tmsize_t tiff_read(thandle_t h, void* out, tmsize_t n) {
  return static_cast<tmsize_t>(memory_read(tiff_file(h), out, static_cast<std::size_t>(n)));
}
tmsize_t tiff_write(thandle_t h, void* data, tmsize_t n) {
  return static_cast<tmsize_t>(memory_write(tiff_file(h), data, static_cast<std::size_t>(n)));
}
toff_t tiff_seek(thandle_t h, toff_t offset, int whence) {
  memory_file& f = tiff_file(h);
  const auto delta = static_cast<std::int64_t>(offset);
  const std::int64_t to = whence == SEEK_CUR   ? static_cast<std::int64_t>(f.pos) + delta
                          : whence == SEEK_END ? static_cast<std::int64_t>(f.bytes.size()) + delta
                                               : delta;
  return memory_seek(f, to) ? static_cast<toff_t>(f.pos) : static_cast<toff_t>(-1);
}
int tiff_close(thandle_t) { return 0; }
toff_t tiff_size(thandle_t h) { return static_cast<toff_t>(tiff_file(h).bytes.size()); }
int tiff_map(thandle_t, void**, toff_t*) { return 0; }
void tiff_unmap(thandle_t, void*, toff_t) {}

TIFF* tiff_open(memory_file& f, const char* mode) {
  f.pos = 0;
  return TIFFClientOpen("memory", mode, reinterpret_cast<thandle_t>(&f), tiff_read, tiff_write, tiff_seek,
                        tiff_close, tiff_size, tiff_map, tiff_unmap);
}

bool tiff_encode(memory_file& f, const picture& p, uint16_t compression) {
  TIFF* tif = tiff_open(f, "w");
  if (!tif) return false;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(p.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(p.height));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(p.height));
  bool ok = true;
  std::vector<unsigned char> row;
  for (int y = 0; y < p.height && ok; ++y) {
    const auto begin = p.rgb.begin() + y * p.width * 3;
    row.assign(begin, begin + p.width * 3);
    ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) == 1;
  }
  TIFFClose(tif);
  return ok;
}

bool tiff_decode(memory_file& f, const picture& p, std::vector<unsigned char>& rgb) {
  TIFF* tif = tiff_open(f, "r");
  if (!tif) return false;
  uint32_t width = 0, height = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  bool ok = width == static_cast<uint32_t>(p.width) && height == static_cast<uint32_t>(p.height) &&
            TIFFScanlineSize(tif) == p.width * 3;
  rgb.assign(p.rgb.size(), 0);
  for (int y = 0; y < p.height && ok; ++y)
    ok = TIFFReadScanline(tif, rgb.data() + y * p.width * 3, static_cast<uint32_t>(y), 0) == 1;
  TIFFClose(tif);
  return ok;
}

TEST(picture_libs, tiff_has_exactly_the_codecs_built_in) {
  struct codec_case { const char* name; uint16_t scheme; bool built_in; };
  const codec_case cases[] = {
      {"none", COMPRESSION_NONE, true},          {"LZW", COMPRESSION_LZW, true},
      {"PackBits", COMPRESSION_PACKBITS, true},  {"Deflate (zlib)", COMPRESSION_ADOBE_DEFLATE, true},
      {"JPEG", COMPRESSION_JPEG, true},          {"old JPEG", COMPRESSION_OJPEG, true},
      {"ZSTD", COMPRESSION_ZSTD, false},         {"WebP", COMPRESSION_WEBP, false},
      {"LZMA", COMPRESSION_LZMA, false},         {"JBIG", COMPRESSION_JBIG, false},
      {"LERC", COMPRESSION_LERC, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TIFFIsCODECConfigured(c.scheme) != 0, c.built_in);
  }
}

TEST(picture_libs, tiff_round_trip) {
  const picture p = two_tone_picture();
  struct round_trip_case { const char* name; uint16_t compression; int tolerance; };
  const round_trip_case cases[] = {
      {"none", COMPRESSION_NONE, 0},
      {"LZW", COMPRESSION_LZW, 0},
      {"Deflate, through zlib", COMPRESSION_ADOBE_DEFLATE, 0},
      {"JPEG, through libjpeg", COMPRESSION_JPEG, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    memory_file f;
    ASSERT_TRUE(tiff_encode(f, p, c.compression));
    ASSERT_GE(f.bytes.size(), 8u);
    EXPECT_EQ(f.bytes[0], 'I');  // little-endian classic TIFF
    EXPECT_EQ(f.bytes[2], 42);
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(tiff_decode(f, p, pixels));
    expect_close(pixels, p.rgb, c.tolerance);
  }
}

// --- OpenJPEG -----------------------------------------------------------------------------------

memory_file& opj_file(void* user) { return *static_cast<memory_file*>(user); }

OPJ_SIZE_T opj_read(void* out, OPJ_SIZE_T n, void* user) {
  const std::size_t got = memory_read(opj_file(user), out, n);
  return got == 0 ? static_cast<OPJ_SIZE_T>(-1) : got;
}
OPJ_SIZE_T opj_write(void* data, OPJ_SIZE_T n, void* user) { return memory_write(opj_file(user), data, n); }
OPJ_OFF_T opj_skip(OPJ_OFF_T n, void* user) {
  memory_file& f = opj_file(user);
  return memory_seek(f, static_cast<std::int64_t>(f.pos) + n) ? n : -1;
}
OPJ_BOOL opj_seek(OPJ_OFF_T to, void* user) { return memory_seek(opj_file(user), to) ? OPJ_TRUE : OPJ_FALSE; }
void opj_collect(const char* message, void* errors) { static_cast<std::string*>(errors)->append(message); }

opj_stream_t* opj_memory_stream(memory_file& f, bool input) {
  f.pos = 0;
  opj_stream_t* s = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE);
  opj_stream_set_user_data(s, &f, nullptr);
  opj_stream_set_read_function(s, opj_read);
  opj_stream_set_write_function(s, opj_write);
  opj_stream_set_skip_function(s, opj_skip);
  opj_stream_set_seek_function(s, opj_seek);
  if (input) opj_stream_set_user_data_length(s, f.bytes.size());
  return s;
}

// The red channel of the picture as one gray component, losslessly coded (reversible wavelet).
bool j2k_encode(memory_file& f, const picture& p, std::string& errors) {
  opj_image_cmptparm_t component{};
  component.dx = component.dy = 1;
  component.w = static_cast<OPJ_UINT32>(p.width);
  component.h = static_cast<OPJ_UINT32>(p.height);
  component.prec = 8;
  opj_image_t* image = opj_image_create(1, &component, OPJ_CLRSPC_GRAY);
  if (!image) return false;
  image->x1 = component.w;
  image->y1 = component.h;
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.width * p.height); ++i)
    image->comps[0].data[i] = p.rgb[i * 3];

  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  parameters.numresolution = 2;  // the default 6 needs pictures of 32 pixels and more
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_J2K);
  opj_set_error_handler(codec, opj_collect, &errors);
  opj_stream_t* stream = opj_memory_stream(f, false);
  const bool ok = opj_setup_encoder(codec, &parameters, image) && opj_start_compress(codec, image, stream) &&
                  opj_encode(codec, stream) && opj_end_compress(codec, stream);
  opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  opj_image_destroy(image);
  return ok;
}

bool j2k_decode(memory_file& f, std::vector<int>& gray, OPJ_UINT32& width, OPJ_UINT32& height, std::string& errors) {
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  opj_codec_t* codec = opj_create_decompress(OPJ_CODEC_J2K);
  opj_set_error_handler(codec, opj_collect, &errors);
  opj_stream_t* stream = opj_memory_stream(f, true);
  opj_image_t* image = nullptr;
  bool ok = opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image) &&
            opj_decode(codec, stream, image) && opj_end_decompress(codec, stream) && image->numcomps == 1;
  if (ok) {
    width = image->comps[0].w;
    height = image->comps[0].h;
    gray.assign(image->comps[0].data, image->comps[0].data + width * height);
  }
  opj_image_destroy(image);
  opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  return ok;
}

TEST(picture_libs, openjpeg_round_trip) {
  const picture p = two_tone_picture();
  memory_file f;
  std::string errors;
  ASSERT_TRUE(j2k_encode(f, p, errors)) << errors;
  ASSERT_GE(f.bytes.size(), 2u);
  EXPECT_EQ(f.bytes[0], 0xFF);  // SOC marker of a J2K codestream
  EXPECT_EQ(f.bytes[1], 0x4F);

  std::vector<int> gray;
  OPJ_UINT32 width = 0, height = 0;
  ASSERT_TRUE(j2k_decode(f, gray, width, height, errors)) << errors;
  EXPECT_EQ(width, static_cast<OPJ_UINT32>(p.width));
  EXPECT_EQ(height, static_cast<OPJ_UINT32>(p.height));
  std::vector<int> red;
  for (std::size_t i = 0; i < p.rgb.size(); i += 3) red.push_back(p.rgb[i]);
  EXPECT_EQ(gray, red);

  // A truncated codestream fails instead of producing a picture.
  f.bytes.resize(f.bytes.size() / 3);
  errors.clear();
  EXPECT_FALSE(j2k_decode(f, gray, width, height, errors));
}

// --- giflib -------------------------------------------------------------------------------------

int gif_write(GifFileType* gif, const GifByteType* data, int n) {
  return static_cast<int>(memory_write(*static_cast<memory_file*>(gif->UserData), data, static_cast<std::size_t>(n)));
}
int gif_read(GifFileType* gif, GifByteType* out, int n) {
  return static_cast<int>(memory_read(*static_cast<memory_file*>(gif->UserData), out, static_cast<std::size_t>(n)));
}

std::string gif_error(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "giflib error " + std::to_string(code);
}

// A 4x2 picture with a 4-colour palette: the indices 0 1 2 3 / 3 2 1 0.
TEST(picture_libs, gif_round_trip) {
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  GifPixelType rows[2][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}};
  memory_file f;
  int error = 0;
  GifFileType* out = EGifOpen(&f, gif_write, &error);
  ASSERT_NE(out, nullptr) << gif_error(error);
  ColorMapObject* map = GifMakeMapObject(4, colors);
  bool ok = EGifPutScreenDesc(out, 4, 2, 2, 0, map) == GIF_OK &&
            EGifPutImageDesc(out, 0, 0, 4, 2, false, nullptr) == GIF_OK && EGifPutLine(out, rows[0], 4) == GIF_OK &&
            EGifPutLine(out, rows[1], 4) == GIF_OK;
  GifFreeMapObject(map);
  ok = EGifCloseFile(out, &error) == GIF_OK && ok;
  ASSERT_TRUE(ok) << gif_error(error);
  ASSERT_GE(f.bytes.size(), 6u);
  EXPECT_EQ(std::string(f.bytes.begin(), f.bytes.begin() + 3), "GIF");

  f.pos = 0;
  GifFileType* in = DGifOpen(&f, gif_read, &error);
  ASSERT_NE(in, nullptr) << gif_error(error);
  ASSERT_EQ(DGifSlurp(in), GIF_OK) << gif_error(in->Error);
  EXPECT_EQ(in->SWidth, 4);
  EXPECT_EQ(in->SHeight, 2);
  ASSERT_EQ(in->ImageCount, 1);
  ASSERT_NE(in->SColorMap, nullptr);
  ASSERT_EQ(in->SColorMap->ColorCount, 4);
  EXPECT_EQ(in->SColorMap->Colors[2].Blue, 255);
  EXPECT_EQ(in->SColorMap->Colors[2].Red, 0);
  const GifByteType* raster = in->SavedImages[0].RasterBits;
  EXPECT_EQ(std::vector<GifByteType>(raster, raster + 8), std::vector<GifByteType>({0, 1, 2, 3, 3, 2, 1, 0}));
  DGifCloseFile(in, &error);

  // Data that is not a GIF is refused at open.
  memory_file junk;
  junk.bytes.assign(32, 'x');
  GifFileType* refused = DGifOpen(&junk, gif_read, &error);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(error, D_GIF_ERR_NOT_GIF_FILE);
  if (refused) DGifCloseFile(refused, &error);
}

}  // namespace
