// The picture readers on the files of tests/fixtures/pictures (made by
// scripts/make-picture-fixtures.sh): what each delivers, what is refused, the reader list's rules
// and the bounds on hostile data.
#include "picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string fixture_path(const std::string& name) {
  std::string dir = QOR_FIXTURES_DIR;
#ifdef _WIN32
  if (!dir.empty() && dir[0] == '/') dir = "Z:" + dir;  // Wine shows the Unix root as drive Z:
#endif
  return dir + "/" + name;
}

std::vector<std::uint8_t> fixture(const std::string& name) {
  std::ifstream f(fixture_path(name), std::ios::binary);
  EXPECT_TRUE(f.good()) << name;
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void register_all() {
  picture_clear_readers();
  picture_register_start_up_readers();
}

bool decode(const std::vector<std::uint8_t>& bytes, picture& out) {
  return picture_decode(bytes.data(), bytes.size(), out);
}

struct bgra {
  int b, g, r, a;
  bool operator==(const bgra&) const = default;
};

bgra pixel_at(const picture& p, std::size_t frame, int x, int y) {
  const std::uint8_t* px = p.frames[frame].pixels.data() + (std::size_t(y) * p.width + std::size_t(x)) * 4;
  return {px[0], px[1], px[2], px[3]};
}

struct pixel_check {
  int x, y;
  bgra want;
};

struct decoded_case {
  const char* file;
  picture_kind kind;
  int width, height, depth, source_depth;
  int tolerance;  // per channel; lossy formats
  std::vector<pixel_check> pixels;
};

constexpr bgra red{0, 0, 255, 255}, green{0, 255, 0, 255}, blue{255, 0, 0, 255}, white{255, 255, 255, 255};
constexpr bgra black{0, 0, 0, 255};
bgra grey(int v, int a = 255) { return {v, v, v, a}; }

// Quadrant centres of the 16 x 12 pictures: top left, top right, bottom left, bottom right.
std::vector<pixel_check> quadrants(bgra tl, bgra tr, bgra bl, bgra br) {
  return {{4, 3, tl}, {12, 3, tr}, {4, 9, bl}, {12, 9, br}};
}
std::vector<pixel_check> standard() { return quadrants(red, green, blue, white); }
// Quadrants with alpha: top right 128, bottom left 0; colours of transparent pixels are not checked.
std::vector<pixel_check> with_alpha(int w = 16, int h = 12) {
  return {{w / 4, h / 4, red}, {3 * w / 4, h / 4, {0, 255, 0, 128}}, {w / 4, 3 * h / 4, {-1, -1, -1, 0}},
          {3 * w / 4, 3 * h / 4, white}};
}

void expect_case(const decoded_case& c) {
  SCOPED_TRACE(c.file);
  picture p;
  ASSERT_TRUE(decode(fixture(c.file), p));
  EXPECT_EQ(p.kind, c.kind);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
  EXPECT_EQ(p.depth, c.depth);
  EXPECT_EQ(p.source_depth, c.source_depth);
  ASSERT_FALSE(p.frames.empty());
  ASSERT_EQ(p.frames[0].pixels.size(), std::size_t(c.width) * std::size_t(c.height) * 4);
  for (const pixel_check& pc : c.pixels) {
    bgra got = pixel_at(p, 0, pc.x, pc.y);
    SCOPED_TRACE("pixel " + std::to_string(pc.x) + "," + std::to_string(pc.y));
    EXPECT_EQ(got.a, pc.want.a);
    if (pc.want.b < 0) continue;
    EXPECT_NEAR(got.b, pc.want.b, c.tolerance);
    EXPECT_NEAR(got.g, pc.want.g, c.tolerance);
    EXPECT_NEAR(got.r, pc.want.r, c.tolerance);
  }
}

class picture_decode_test : public ::testing::Test {
 protected:
  void SetUp() override { register_all(); }
  void TearDown() override { register_all(); }
};

TEST_F(picture_decode_test, png_colour_types_and_depths) {
  using k = picture_kind;
  const decoded_case cases[] = {
      {"png_rgb.png", k::png, 16, 12, 24, 24, 0, standard()},
      {"png_rgb_interlaced.png", k::png, 16, 12, 24, 24, 0, standard()},
      {"png_rgba32.png", k::png, 32, 32, 32, 32, 0, with_alpha(32, 32)},
      {"png_palette8.png", k::png, 16, 12, 24, 8, 0, standard()},
      {"png_palette2.png", k::png, 16, 12, 24, 2, 0, standard()},
      {"png_palette8_trns.png", k::png, 16, 12, 32, 32, 0, with_alpha()},
      {"png_grey16.png", k::png, 16, 12, 24, 16, 0, quadrants(grey(0), grey(85), grey(170), grey(255))},
      {"png_grey_alpha.png", k::png, 16, 12, 32, 8, 0, quadrants(grey(0), grey(85, 128), grey(170, 0), grey(255))},
      {"png_grey1.png", k::png, 16, 12, 24, 1, 0, quadrants(black, white, white, black)},
      {"png_grey2_trns.png", k::png, 16, 12, 32, 8, 0, quadrants(grey(0), {-1, -1, -1, 0}, grey(170), grey(255))},
      {"png_rgb16_trns.png", k::png, 16, 12, 32, 32, 0, quadrants(red, {-1, -1, -1, 0}, blue, white)},
  };
  for (const auto& c : cases) expect_case(c);
}

TEST_F(picture_decode_test, jpeg_colour_spaces) {
  using k = picture_kind;
  const decoded_case cases[] = {
      {"jpeg_rgb.jpg", k::jpeg, 16, 12, 24, 24, 8, standard()},
      {"jpeg_progressive.jpg", k::jpeg, 16, 12, 24, 24, 12, standard()},
      {"jpeg_grey.jpg", k::jpeg, 16, 12, 24, 24, 8, quadrants(grey(0), grey(85), grey(170), grey(255))},
      // Stored C, M, Y = R, G, B with K = 255, the bottom right quadrant K = 128.
      {"jpeg_cmyk.jpg", k::jpeg, 16, 12, 24, 32, 8, quadrants(red, green, blue, grey(128))},
      {"jpeg_ycck.jpg", k::jpeg, 16, 12, 24, 32, 8, quadrants(red, green, blue, grey(128))},
      // The name plays no part.
      {"jpeg_named.png", k::jpeg, 16, 12, 24, 24, 8, standard()},
  };
  for (const auto& c : cases) expect_case(c);
}

// The JPEG with the width in its frame header set to width: libjpeg then crops the columns past it.
std::vector<std::uint8_t> with_jpeg_width(std::vector<std::uint8_t> jpeg, std::uint16_t width) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); i += 2 + std::size_t(jpeg[i + 2] << 8 | jpeg[i + 3])) {
    if (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2) {  // baseline or progressive frame header
      jpeg[i + 7] = std::uint8_t(width >> 8);
      jpeg[i + 8] = std::uint8_t(width & 0xFF);
      break;
    }
  }
  return jpeg;
}

// A row sink over a buffer of exactly its rows (so the sanitizers see any write past them), each row
// 5 bytes longer than its pixels; the bytes around the pixels are 0xA5.
struct test_sink {
  std::vector<std::uint8_t> bytes;
  std::size_t stride = 0;
  int depth = 0;
  int calls = 0;
  bool refuse = false;
};

std::uint8_t* test_sink_rows(void* context, std::uint16_t width, std::uint16_t height, int depth,
                             std::size_t& stride) {
  auto& sink = *static_cast<test_sink*>(context);
  ++sink.calls;
  sink.depth = depth;
  if (sink.refuse) return nullptr;
  sink.stride = stride = std::size_t(width) * std::size_t(depth / 8) + 5;
  sink.bytes.assign(stride * height, 0xA5);
  return sink.bytes.data();
}

TEST_F(picture_decode_test, jpeg_rows_go_straight_into_a_row_sink) {
  const std::vector<std::uint8_t> files[] = {
      fixture("jpeg_rgb.jpg"),  fixture("jpeg_progressive.jpg"),  fixture("jpeg_grey.jpg"),
      fixture("jpeg_cmyk.jpg"), fixture("jpeg_ycck.jpg"),         fixture("bad_jpeg_truncated.jpg"),
      with_jpeg_width(fixture("jpeg_rgb.jpg"), 15), with_jpeg_width(fixture("jpeg_cmyk.jpg"), 13),
  };
  for (const auto& bytes : files) {
    SCOPED_TRACE(&bytes - files);
    picture framed, sunk;
    test_sink sink;
    ASSERT_TRUE(decode(bytes, framed));
    ASSERT_TRUE(picture_decode(bytes.data(), bytes.size(), sunk, {test_sink_rows, &sink}));
    EXPECT_EQ(sink.calls, 1);
    EXPECT_TRUE(sunk.frames.empty());
    EXPECT_EQ(sunk.kind, picture_kind::jpeg);
    EXPECT_EQ(sunk.width, framed.width);
    EXPECT_EQ(sunk.height, framed.height);
    EXPECT_EQ(sunk.depth, 24);
    EXPECT_EQ(sunk.source_depth, framed.source_depth);
    // The same pixels as the frame's, B, G, R; the padding untouched.
    for (int y = 0; y < sunk.height; ++y) {
      const std::uint8_t* row = sink.bytes.data() + std::size_t(y) * sink.stride;
      for (int x = 0; x < sunk.width; ++x) {
        const bgra want = pixel_at(framed, 0, x, y);
        const std::uint8_t* got = row + std::size_t(x) * 3;
        ASSERT_EQ((bgra{got[0], got[1], got[2], 255}), want) << x << "," << y;
      }
      for (std::size_t i = std::size_t(sunk.width) * 3; i < sink.stride; ++i) ASSERT_EQ(row[i], 0xA5) << y;
    }
  }
  // A sink without room fails the decode.
  picture p;
  test_sink sink;
  sink.refuse = true;
  const auto rgb = fixture("jpeg_rgb.jpg");
  EXPECT_FALSE(picture_decode(rgb.data(), rgb.size(), p, {test_sink_rows, &sink}));
  EXPECT_EQ(sink.calls, 1);
  EXPECT_EQ(p.kind, picture_kind::none);
  EXPECT_EQ(p.width, 0);

  // Refused data never asks for rows; other readers fill their frame and leave the sink alone.
  sink = {};
  const auto header_only = fixture("bad_jpeg_header_only.jpg");
  EXPECT_FALSE(picture_decode(header_only.data(), header_only.size(), p, {test_sink_rows, &sink}));
  const auto tga = fixture("tga_24.tga");
  ASSERT_TRUE(picture_decode(tga.data(), tga.size(), p, {test_sink_rows, &sink}));
  EXPECT_EQ(sink.calls, 0);
  EXPECT_EQ(p.kind, picture_kind::tga);
  EXPECT_EQ(p.frames.size(), 1u);
}

// PNG into a row sink: three bytes a pixel without alpha, four with (straight, as in the frame),
// the same pixels as the frame's for every colour type, depth and interlacing; a truncated file
// or a sink without room fails.
TEST_F(picture_decode_test, png_rows_go_straight_into_a_row_sink) {
  for (const char* name : {"png_rgb.png", "png_rgba32.png", "png_palette8.png", "png_palette8_trns.png",
                           "png_palette2.png", "png_grey1.png", "png_grey16.png", "png_grey2_trns.png",
                           "png_grey_alpha.png", "png_rgb16_trns.png", "png_rgb_interlaced.png"}) {
    SCOPED_TRACE(name);
    const auto bytes = fixture(name);
    picture framed, sunk;
    test_sink sink;
    ASSERT_TRUE(decode(bytes, framed));
    ASSERT_TRUE(picture_decode(bytes.data(), bytes.size(), sunk, {test_sink_rows, &sink}));
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.depth, framed.depth);
    EXPECT_TRUE(sunk.frames.empty());
    EXPECT_EQ(sunk.kind, picture_kind::png);
    EXPECT_EQ(sunk.width, framed.width);
    EXPECT_EQ(sunk.height, framed.height);
    EXPECT_EQ(sunk.depth, framed.depth);
    EXPECT_EQ(sunk.source_depth, framed.source_depth);
    const std::size_t bytes_per_pixel = std::size_t(sink.depth / 8);
    for (int y = 0; y < sunk.height; ++y) {
      const std::uint8_t* row = sink.bytes.data() + std::size_t(y) * sink.stride;
      for (int x = 0; x < sunk.width; ++x) {
        const std::uint8_t* got = row + std::size_t(x) * bytes_per_pixel;
        const bgra have{got[0], got[1], got[2], bytes_per_pixel == 4 ? got[3] : std::uint8_t(255)};
        ASSERT_EQ(have, pixel_at(framed, 0, x, y)) << x << "," << y;
      }
      for (std::size_t i = std::size_t(sunk.width) * bytes_per_pixel; i < sink.stride; ++i) ASSERT_EQ(row[i], 0xA5);
    }
  }
  for (const bool refuse : {false, true}) {
    const auto bytes = fixture(refuse ? "png_rgb.png" : "bad_png_truncated.png");
    picture p;
    test_sink sink;
    sink.refuse = refuse;
    EXPECT_FALSE(picture_decode(bytes.data(), bytes.size(), p, {test_sink_rows, &sink}));
    EXPECT_EQ(p.kind, picture_kind::none);
    EXPECT_EQ(p.width, 0);
  }
}

// PNG chunks that change no pixel: text (plain, compressed, international), a colour profile and a
// suggested palette, some of them broken, put in after the header of a fixture.
std::uint32_t png_crc(const std::uint8_t* d, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= d[i];
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

void put_png_chunk(std::vector<std::uint8_t>& to, const char* type, const std::vector<std::uint8_t>& data) {
  auto put32 = [&](std::uint32_t v) {
    for (int i = 3; i >= 0; --i) to.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put32(static_cast<std::uint32_t>(data.size()));
  const std::size_t from = to.size();
  to.insert(to.end(), type, type + 4);
  to.insert(to.end(), data.begin(), data.end());
  put32(png_crc(to.data() + from, to.size() - from));
}

// A zlib stream of one stored block: the text as it is.
std::vector<std::uint8_t> zlib_stored(const std::string& text) {
  const auto n = static_cast<std::uint16_t>(text.size());
  std::uint32_t a = 1, b = 0;
  for (char ch : text) {
    a = (a + static_cast<unsigned char>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  const std::uint32_t adler = b << 16 | a;
  std::vector<std::uint8_t> z(7 + text.size() + 4);
  const std::uint8_t head[] = {0x78, 0x01, 0x01, std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(~n),
                               std::uint8_t(~n >> 8)};
  std::memcpy(z.data(), head, sizeof head);
  std::memcpy(z.data() + 7, text.data(), text.size());
  for (std::size_t i = 0; i < 4; ++i) z[7 + text.size() + i] = static_cast<std::uint8_t>(adler >> (24 - 8 * i));
  return z;
}

TEST_F(picture_decode_test, png_text_profile_and_palette_chunks_change_nothing) {
  auto bytes_of = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  auto with = [](std::vector<std::uint8_t> v, const std::vector<std::uint8_t>& more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const std::vector<std::uint8_t> compressed = zlib_stored(std::string(3000, 'x'));
  const std::vector<std::uint8_t> broken = {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0x00, 0x13};
  for (const char* name : {"png_rgb.png", "png_palette8_trns.png", "png_rgb_interlaced.png"}) {
    SCOPED_TRACE(name);
    const auto plain = fixture(name);
    ASSERT_GT(plain.size(), 33u);
    std::vector<std::uint8_t> extra(plain.begin(), plain.begin() + 33);  // signature and header
    put_png_chunk(extra, "tEXt", bytes_of(std::string("Comment\0plain text", 18)));
    put_png_chunk(extra, "zTXt", with(bytes_of(std::string("Comment\0\0", 9)), compressed));
    put_png_chunk(extra, "zTXt", with(bytes_of(std::string("Broken\0\0", 8)), broken));
    put_png_chunk(extra, "iTXt", bytes_of(std::string("Title\0\0\0de\0Titel\0Text", 22)));
    put_png_chunk(extra, "iCCP", with(bytes_of(std::string("Profile\0\0", 9)), broken));
    put_png_chunk(extra, "sPLT", bytes_of(std::string("Colours\0\x08\x01\x02\x03\x04\x00\x05", 15)));
    extra.insert(extra.end(), plain.begin() + 33, plain.end());
    picture want, got, sunk;
    ASSERT_TRUE(decode(plain, want));
    ASSERT_TRUE(decode(extra, got));
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.depth, want.depth);
    EXPECT_EQ(got.source_depth, want.source_depth);
    ASSERT_EQ(got.frames.size(), 1u);
    EXPECT_TRUE(got.frames[0].pixels == want.frames[0].pixels);
    test_sink sink;
    ASSERT_TRUE(picture_decode(extra.data(), extra.size(), sunk, {test_sink_rows, &sink}));
    EXPECT_EQ(sunk.depth, want.depth);
  }
}

TEST_F(picture_decode_test, jpeg2000_files_and_codestreams) {
  using k = picture_kind;
  const decoded_case cases[] = {
      {"jp2_rgb.jp2", k::jpeg2000, 16, 12, 24, 24, 8, standard()},
      {"j2k_rgb.j2k", k::jpeg2000, 16, 12, 24, 24, 8, standard()},
      {"jp2_rgba.jp2", k::jpeg2000, 16, 12, 32, 32, 8, with_alpha()},
      {"j2k_rgba.j2k", k::jpeg2000, 16, 12, 32, 32, 8, with_alpha()},
      {"jp2_rgb16.jp2", k::jpeg2000, 16, 12, 24, 24, 8, standard()},  // 16-bit components brought to 8
  };
  for (const auto& c : cases) expect_case(c);
}

TEST_F(picture_decode_test, tiff_layouts) {
  using k = picture_kind;
  const decoded_case cases[] = {
      {"tiff_rgb_strips.tif", k::tiff, 16, 12, 32, 24, 0, standard()},
      {"tiff_rgb_tiles.tif", k::tiff, 16, 12, 32, 24, 0, standard()},
      {"tiff_rgba.tif", k::tiff, 16, 12, 32, 32, 1, with_alpha()},
      {"tiff_rgba_associated.tif", k::tiff, 16, 12, 32, 32, 1, with_alpha()},  // premultiplied in the file
      {"tiff_rgba_planar.tif", k::tiff, 16, 12, 32, 32, 1, with_alpha()},      // one plane per sample
      {"tiff_grey.tif", k::tiff, 16, 12, 32, 8, 1, quadrants(grey(0), grey(85), grey(170), grey(255))},
      {"tiff_rgb16.tif", k::tiff, 16, 12, 32, 48, 0, standard()},
      {"tiff_deflate.tif", k::tiff, 16, 12, 32, 24, 0, standard()},
      // Stored bottom row first, with the orientation tag saying so: row 0 comes out on top.
      {"tiff_bottom_left.tif", k::tiff, 16, 12, 32, 24, 0, standard()},
  };
  for (const auto& c : cases) expect_case(c);
}

TEST_F(picture_decode_test, tga_depths_and_origins) {
  using k = picture_kind;
  // 16-bit pixels widened by a shift of 3: 255 becomes 248.
  const bgra r5{0, 0, 248, 255}, g5{0, 248, 0, 255}, b5{248, 0, 0, 255}, w5{248, 248, 248, 255};
  const decoded_case cases[] = {
      {"tga_16.tga", k::tga, 16, 12, 24, 16, 0, quadrants(r5, g5, b5, w5)},
      {"tga_16_rle.tga", k::tga, 16, 12, 24, 16, 0, quadrants(r5, g5, b5, w5)},
      {"tga_16_topdown.tga", k::tga, 16, 12, 24, 16, 0, quadrants(r5, g5, b5, w5)},
      {"tga_24.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_24_rle.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_24_topdown.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_24_rle_topdown.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_24_right_to_left.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_24_id_cmap.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_32.tga", k::tga, 16, 12, 32, 32, 0, with_alpha()},
      {"tga_32_rle.tga", k::tga, 16, 12, 32, 32, 0, with_alpha()},
      {"tga_32_topdown.tga", k::tga, 16, 12, 32, 32, 0, with_alpha()},
      {"tga_imagemagick.tga", k::tga, 16, 12, 24, 24, 0, standard()},
      {"tga_imagemagick_rle.tga", k::tga, 16, 12, 24, 24, 0, standard()},
  };
  for (const auto& c : cases) expect_case(c);
}

TEST_F(picture_decode_test, bmp_bit_counts_and_compressions) {
  using k = picture_kind;
  const decoded_case cases[] = {
      {"bmp_1.bmp", k::bmp, 16, 12, 24, 1, 0, quadrants(blue, white, blue, white)},
      {"bmp_4.bmp", k::bmp, 16, 12, 24, 4, 0, standard()},
      {"bmp_8.bmp", k::bmp, 16, 12, 24, 8, 0, standard()},
      {"bmp_16.bmp", k::bmp, 16, 12, 24, 16, 0, standard()},
      {"bmp_16_565.bmp", k::bmp, 16, 12, 24, 16, 0, standard()},
      {"bmp_24.bmp", k::bmp, 16, 12, 24, 24, 0, standard()},
      {"bmp_24_topdown.bmp", k::bmp, 16, 12, 24, 24, 0, standard()},
      {"bmp_32.bmp", k::bmp, 16, 12, 24, 32, 0, standard()},
      {"bmp_rle8.bmp", k::bmp, 16, 12, 24, 8, 0, standard()},
      {"bmp_rle4.bmp", k::bmp, 16, 12, 24, 4, 0, standard()},
      {"bmp_imagemagick.bmp", k::bmp, 16, 12, 24, 24, 0, standard()},
  };
  for (const auto& c : cases) expect_case(c);
}

TEST_F(picture_decode_test, gif_single_frame_with_transparency) {
  const decoded_case cases[] = {
      {"gif_transparent.gif", picture_kind::gif, 16, 12, 32, 8, 0, quadrants(red, green, {-1, -1, -1, 0}, white)},
      {"gif_imagemagick.gif", picture_kind::gif, 16, 12, 32, 8, 0, standard()},
  };
  for (const auto& c : cases) expect_case(c);
  picture p;
  ASSERT_TRUE(decode(fixture("gif_transparent.gif"), p));
  EXPECT_EQ(p.frames.size(), 1u);
}

// Frames: 1 all blue (keep); 2 red 4 x 4 at 0,0 (restore to background); 3 green 4 x 4 at 4,4
// with a transparent first pixel (restore to previous); 4 white 2 x 2 at 6,0.
TEST_F(picture_decode_test, gif_frames_are_composed_with_disposal) {
  picture p;
  ASSERT_TRUE(decode(fixture("gif_disposal.gif"), p));
  EXPECT_EQ(p.kind, picture_kind::gif);
  EXPECT_EQ(p.width, 8);
  EXPECT_EQ(p.height, 8);
  ASSERT_EQ(p.frames.size(), 4u);
  const std::uint32_t delays[] = {100, 200, 300, 400};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.frames[i].delay_ms, delays[i]) << i;

  const bgra clear{0, 0, 0, 0};
  struct at {
    std::size_t frame;
    int x, y;
    bgra want;
  };
  const at checks[] = {
      {0, 0, 0, blue}, {0, 7, 7, blue},
      {1, 0, 0, red}, {1, 3, 3, red}, {1, 4, 4, blue},
      // Frame 2's area is cleared; frame 3's transparent pixel shows the blue beneath.
      {2, 0, 0, clear}, {2, 3, 3, clear}, {2, 4, 4, blue}, {2, 5, 5, green}, {2, 7, 7, green}, {2, 7, 0, blue},
      // Frame 3 is undone: its green is gone, frame 2's clearing stays.
      {3, 5, 5, blue}, {3, 0, 0, clear}, {3, 6, 0, white}, {3, 7, 1, white}, {3, 5, 0, blue},
  };
  for (const at& c : checks) {
    bgra got = pixel_at(p, c.frame, c.x, c.y);
    EXPECT_TRUE(got.b == c.want.b && got.g == c.want.g && got.r == c.want.r && got.a == c.want.a)
        << "frame " << c.frame << " at " << c.x << "," << c.y << ": " << got.b << " " << got.g << " " << got.r << " "
        << got.a;
  }
}

TEST_F(picture_decode_test, icons_and_cursors_carry_the_chosen_image) {
  picture p;
  const auto png_icon = fixture("ico_png.ico");
  ASSERT_TRUE(decode(png_icon, p));
  EXPECT_EQ(p.kind, picture_kind::icon);
  EXPECT_EQ(p.width, 32);
  EXPECT_EQ(p.height, 32);
  EXPECT_EQ(p.depth, 32);
  EXPECT_FALSE(p.icon_is_cursor);
  EXPECT_TRUE(p.frames.empty());
  EXPECT_EQ(p.icon_resource, fixture("png_rgba32.png"));

  // Two images, 16 and 32 pixels: the larger one is taken.
  ASSERT_TRUE(decode(fixture("ico_imagemagick.ico"), p));
  EXPECT_EQ(p.kind, picture_kind::icon);
  EXPECT_EQ(p.width, 32);
  EXPECT_EQ(p.height, 32);

  // A cursor: the resource starts with the hotspot (5, 7), then the image as it stands.
  const auto cur = fixture("cur_24x24.cur");
  ASSERT_TRUE(decode(cur, p));
  EXPECT_EQ(p.kind, picture_kind::icon);
  EXPECT_TRUE(p.icon_is_cursor);
  EXPECT_EQ(p.width, 24);
  EXPECT_EQ(p.height, 24);
  EXPECT_EQ(p.depth, 32);
  ASSERT_EQ(p.icon_resource.size(), cur.size() - 22 + 4);
  EXPECT_EQ(std::vector<std::uint8_t>(p.icon_resource.begin(), p.icon_resource.begin() + 4),
            (std::vector<std::uint8_t>{5, 0, 7, 0}));
  EXPECT_TRUE(std::equal(p.icon_resource.begin() + 4, p.icon_resource.end(), cur.begin() + 22));
}

TEST_F(picture_decode_test, refused_data_gives_an_empty_record) {
  const char* refused[] = {
      "jp2_grey.jp2",             // one component: not accepted, and nothing later takes it
      "tiff_deflate_old.tif",     // compression 32946
      "tiff_ojpeg.tif",           // compression 6
      "bad_png_bomb.png",         // 100000 x 100000
      "bad_png_20000.png",        // past the pixel limit
      "bad_png_truncated.png",
      "bad_bmp_absurd.bmp",       // 2^31 - 1 square
      "bad_bmp_huge.bmp",         // 60000 x 60000, past the pixel limit
      "bad_bmp_truncated.bmp",
      "bad_tga_huge.tga",         // 65535 x 65535
      "bad_jpeg_header_only.jpg",
      "bad_jp2_truncated.jp2",
      "bad_tiff_truncated.tif",
      "bad_gif_truncated_header.gif",
      "bad_ico_size.ico",         // an image reaching past the file
  };
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    picture p;
    p.kind = picture_kind::png;
    p.width = 3;
    EXPECT_FALSE(decode(fixture(name), p));
    EXPECT_EQ(p.kind, picture_kind::none);
    EXPECT_EQ(p.width, 0);
    EXPECT_TRUE(p.frames.empty());
  }
  picture p;
  EXPECT_FALSE(picture_decode(nullptr, 0, p));
  const std::uint8_t one = 'B';
  EXPECT_FALSE(picture_decode(&one, 1, p));
}

// Data that ends early keeps what was decoded where the format allows it.
TEST_F(picture_decode_test, short_data_keeps_what_was_decoded) {
  picture p;
  // 2 rows of 16 and 5 bytes more: the bottom rows are there, the rest is black.
  ASSERT_TRUE(decode(fixture("bad_tga_truncated.tga"), p));
  EXPECT_EQ(p.height, 12);
  bgra bottom = pixel_at(p, 0, 4, 11), top = pixel_at(p, 0, 4, 0);
  EXPECT_EQ(bottom.b, 255);
  EXPECT_EQ(top.b + top.g + top.r, 0);

  // RLE runs past the last pixel are cut off there.
  ASSERT_TRUE(decode(fixture("bad_tga_rle_overrun.tga"), p));
  bgra last = pixel_at(p, 0, 15, 0);  // the last pixel in file order (bottom-up: top row, right)
  EXPECT_EQ(last.b, 1);
  EXPECT_EQ(last.g, 2);
  EXPECT_EQ(last.r, 3);

  // BMP RLE runs and jumps past the picture are dropped.
  ASSERT_TRUE(decode(fixture("bad_bmp_rle_overrun.bmp"), p));
  bgra bottom_left = pixel_at(p, 0, 0, 11);
  EXPECT_EQ(bottom_left.g, 255);

  // A GIF cut inside its third frame keeps the first two.
  ASSERT_TRUE(decode(fixture("bad_gif_truncated_frame3.gif"), p));
  EXPECT_EQ(p.frames.size(), 2u);

  // A JPEG cut inside its scan: libjpeg delivers the picture with the missing part filled.
  ASSERT_TRUE(decode(fixture("bad_jpeg_truncated.jpg"), p));
  EXPECT_EQ(p.width, 16);
}

// Every prefix of every fixture, in a buffer of exactly that size (so the sanitizers see any read
// past it): decoding ends, and a success is a well-formed record.
TEST_F(picture_decode_test, every_prefix_of_every_fixture_is_handled) {
  const char* files[] = {
      "png_rgb.png", "png_rgba32.png", "png_palette8_trns.png", "jpeg_rgb.jpg", "jpeg_progressive.jpg",
      "jpeg_cmyk.jpg", "jp2_rgba.jp2", "j2k_rgb.j2k", "tiff_rgb_tiles.tif", "tiff_rgba.tif", "gif_disposal.gif",
      "tga_24_rle.tga", "tga_16.tga", "bmp_rle4.bmp", "bmp_8.bmp", "bmp_16_565.bmp", "ico_imagemagick.ico",
      "cur_24x24.cur",
  };
  for (const char* name : files) {
    SCOPED_TRACE(name);
    const auto whole = fixture(name);
    for (std::size_t n = 0; n < whole.size(); n += n < 64 ? 1 : 5) {
      std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      picture p;
      if (!picture_decode(prefix.data(), prefix.size(), p)) {
        ASSERT_EQ(p.kind, picture_kind::none) << n;
        continue;
      }
      ASSERT_GT(p.width, 0) << n;
      ASSERT_GT(p.height, 0) << n;
      for (const auto& f : p.frames) ASSERT_EQ(f.pixels.size(), std::size_t(p.width) * p.height * 4) << n;
    }
  }
}

TEST(picture_size, limits) {
  EXPECT_TRUE(picture_size_ok(1, 1));
  EXPECT_TRUE(picture_size_ok(65535, 1));
  EXPECT_TRUE(picture_size_ok(10000, 10000));  // exactly the limit
  EXPECT_FALSE(picture_size_ok(10000, 10001));
  EXPECT_FALSE(picture_size_ok(65536, 1));
  EXPECT_FALSE(picture_size_ok(1, 65536));
  EXPECT_FALSE(picture_size_ok(0, 5));
  EXPECT_FALSE(picture_size_ok(5, 0));
  EXPECT_FALSE(picture_size_ok(std::uint64_t{1} << 32, std::uint64_t{1} << 32));  // would wrap in 64 bits
}

// Headers built here: a BMP and a TGA claiming sizes past the limits, with few bytes behind them.
TEST(picture_size, hostile_headers_are_refused_before_any_large_allocation) {
  register_all();
  std::vector<std::uint8_t> bmp(54 + 16, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[10] = 54;
  bmp[14] = 40;
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + std::size_t(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bmp[26] = 1;   // planes
  bmp[28] = 8;   // bits
  bmp[30] = 1;   // RLE8: the pixel data need not be there
  const std::uint32_t sizes[][2] = {{65536, 1}, {1, 65536}, {20000, 20000}, {0x80000000u, 1}};
  for (const auto& s : sizes) {
    put32(18, s[0]);
    put32(22, s[1]);
    picture p;
    EXPECT_FALSE(picture_decode(bmp.data(), bmp.size(), p)) << s[0] << "x" << s[1];
  }
  // Top-down with the most negative height.
  put32(18, 4);
  put32(22, 0x80000000u);
  picture p;
  EXPECT_FALSE(picture_decode(bmp.data(), bmp.size(), p));

  std::vector<std::uint8_t> tga(18 + 4, 0);
  tga[2] = 10;
  tga[16] = 24;
  tga[12] = 0x10;  // 10000 x 10001
  tga[13] = 0x27;
  tga[14] = 0x11;
  tga[15] = 0x27;
  EXPECT_FALSE(picture_decode(tga.data(), tga.size(), p));
  tga[12] = tga[13] = 0;  // width 0
  EXPECT_FALSE(picture_decode(tga.data(), tga.size(), p));
}

// A reader for the list tests: accepts what starts with "FAKE", counts calls, fails or not.
int fake_accept_calls = 0;
int fake_decode_calls = 0;
bool fake_decode_result = false;
bool fake_accepts(const std::uint8_t* d, std::size_t size) {
  ++fake_accept_calls;
  return size >= 4 && std::memcmp(d, "FAKE", 4) == 0;
}
bool fake_accepts_all(const std::uint8_t*, std::size_t) {
  ++fake_accept_calls;
  return true;
}
bool fake_decode(const std::uint8_t*, std::size_t, picture& out) {
  ++fake_decode_calls;
  if (fake_decode_result) picture_start(out, picture_kind::none, 1, 1, 24, 24);
  return fake_decode_result;
}
const picture_reader fake_reader = {picture_kind::none, fake_accepts, fake_decode};
const picture_reader greedy_reader = {picture_kind::none, fake_accepts_all, fake_decode};

class picture_reader_list_test : public picture_decode_test {
 protected:
  void SetUp() override {
    picture_clear_readers();
    fake_accept_calls = fake_decode_calls = 0;
    fake_decode_result = false;
  }
};

TEST_F(picture_reader_list_test, registration_appends_once_in_order) {
  rt_image_decoder_png_register();
  rt_image_decoder_jpeg_register();
  rt_image_decoder_png_register();  // already there: nothing changes
  rt_image_decoder_gif_register();
  rt_image_decoder_jpeg_register();
  const auto list = picture_registered_readers();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], &picture_reader_png);
  EXPECT_EQ(list[1], &picture_reader_jpeg);
  EXPECT_EQ(list[2], &picture_reader_gif);

  register_all();
  const picture_kind order[] = {picture_kind::jpeg2000, picture_kind::jpeg, picture_kind::png,
                                picture_kind::tga,      picture_kind::tiff, picture_kind::gif};
  const auto all = picture_registered_readers();
  ASSERT_EQ(all.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(all[i]->kind, order[i]) << i;
}

TEST_F(picture_reader_list_test, unregistered_readers_are_not_tried) {
  picture p;
  EXPECT_FALSE(decode(fixture("png_rgb.png"), p));
  rt_image_decoder_jpeg_register();
  EXPECT_FALSE(decode(fixture("png_rgb.png"), p));
  EXPECT_TRUE(decode(fixture("jpeg_rgb.jpg"), p));
  rt_image_decoder_png_register();
  EXPECT_TRUE(decode(fixture("png_rgb.png"), p));
  // Icon and BMP need no registration.
  picture_clear_readers();
  EXPECT_TRUE(decode(fixture("bmp_24.bmp"), p));
  EXPECT_TRUE(decode(fixture("ico_png.ico"), p));
}

TEST_F(picture_reader_list_test, the_first_accepting_reader_decides_even_when_it_fails) {
  picture p;
  picture_register_reader(greedy_reader);
  rt_image_decoder_png_register();
  EXPECT_FALSE(decode(fixture("png_rgb.png"), p));
  EXPECT_EQ(fake_decode_calls, 1);
  EXPECT_EQ(p.kind, picture_kind::none);

  // Behind PNG, the greedy reader sees only what PNG does not accept.
  picture_clear_readers();
  rt_image_decoder_png_register();
  picture_register_reader(greedy_reader);
  fake_accept_calls = fake_decode_calls = 0;
  EXPECT_TRUE(decode(fixture("png_rgb.png"), p));
  EXPECT_EQ(fake_accept_calls, 0);
  // A PNG whose decode fails is not passed on.
  EXPECT_FALSE(decode(fixture("bad_png_truncated.png"), p));
  EXPECT_EQ(fake_accept_calls, 0);

  // Icon and BMP come before every registered reader.
  picture_clear_readers();
  picture_register_reader(greedy_reader);
  EXPECT_TRUE(decode(fixture("bmp_8.bmp"), p));
  EXPECT_EQ(p.kind, picture_kind::bmp);
  EXPECT_EQ(fake_decode_calls, 0);

  picture_clear_readers();
  picture_register_reader(fake_reader);
  fake_decode_result = true;
  const std::uint8_t fake[] = {'F', 'A', 'K', 'E'};
  EXPECT_TRUE(picture_decode(fake, sizeof fake, p));
  EXPECT_EQ(fake_decode_calls, 1);
}

// Data stored in the program comes without a length; its structure gives one.
TEST(picture_data_length, follows_the_format_structure) {
  struct length_case {
    const char* file;
    bool known;
  };
  const length_case cases[] = {
      {"png_rgba32.png", true},  {"png_rgb_interlaced.png", true}, {"jpeg_rgb.jpg", true},
      {"jpeg_progressive.jpg", true}, {"jpeg_cmyk.jpg", true}, {"bmp_24.bmp", true},
      {"ico_imagemagick.ico", true}, {"cur_24x24.cur", true}, {"gif_disposal.gif", false},
      {"tga_24.tga", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto bytes = fixture(c.file);
    const std::size_t real = bytes.size();
    bytes.insert(bytes.end(), 64, 0xFF);  // what follows the data in the program
    EXPECT_EQ(picture_data_length(bytes.data(), bytes.size()), c.known ? real : 0);
    // Cut short, the structure does not end: no length.
    EXPECT_EQ(picture_data_length(bytes.data(), real - 1), 0u);
  }
  EXPECT_EQ(picture_data_length(nullptr, 100), 0u);
}

}  // namespace
