// Numbered pictures: what the fixtures become as bitmaps and icons, pictures from memory, the
// failure rules of loading, and resizing (handles, halftone, alpha, kept sides, GIF frames).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "images.h"
#include "../test_files.h"

namespace {

std::filesystem::path fixture_path(const std::string& name) {
  std::string dir = QOR_FIXTURES_DIR;
  if (!dir.empty() && dir[0] == '/') dir = "Z:" + dir;  // Wine shows the Unix root as drive Z:
  return std::filesystem::path(dir) / name;
}

std::string fixture(const std::string& name) { return read_bytes(fixture_path(name)); }

struct bgra {
  int b, g, r, a;
};

bool is_bitmap(std::intptr_t handle) { return GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) == OBJ_BITMAP; }

DIBSECTION dib_of(std::intptr_t handle) {
  DIBSECTION dib{};
  EXPECT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(handle), sizeof dib, &dib), int(sizeof dib));
  return dib;
}

// A pixel of a top-down DIB section; alpha 255 for 24-bit ones.
bgra dib_pixel(std::intptr_t handle, int x, int y) {
  GdiFlush();
  const DIBSECTION dib = dib_of(handle);
  const int bytes = dib.dsBm.bmBitsPixel / 8;
  const auto* px = static_cast<const std::uint8_t*>(dib.dsBm.bmBits) + std::size_t(y) * std::size_t(dib.dsBm.bmWidthBytes) +
                   std::size_t(x) * std::size_t(bytes);
  return {px[0], px[1], px[2], bytes == 4 ? px[3] : 255};
}

// A 24-bit BMP file (rows bottom-up, padded) of the given pixels, top row first.
std::string bmp_24(int width, int height, const std::vector<bgra>& pixels) {
  const int stride = (width * 3 + 3) / 4 * 4;
  const int size = 54 + stride * height;
  std::string f(std::size_t(size), '\0');
  auto put32 = [&](std::size_t at, int v) {
    for (int i = 0; i < 4; ++i) f[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  f[26] = 1;
  f[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bgra& p = pixels[std::size_t(y * width + x)];
      const std::size_t at = 54 + std::size_t((height - 1 - y) * stride + x * 3);
      f[at] = char(p.b);
      f[at + 1] = char(p.g);
      f[at + 2] = char(p.r);
    }
  return f;
}

constexpr bgra red{0, 0, 255, 255}, green{0, 255, 0, 255}, blue{255, 0, 0, 255}, white{255, 255, 255, 255};

std::intptr_t from_bytes(int number, const std::string& bytes) {
  return rt_image_from_memory(number, bytes.data(), bytes.size());
}

class images_test : public ::testing::Test {
 protected:
  void SetUp() override {
    picture_register_start_up_readers();
  }
  void TearDown() override { rt_images_free_all(); }
  temp_folder folder;
};

TEST_F(images_test, fixtures_become_top_down_bitmaps_of_their_depth) {
  struct file_case {
    const char* file;
    picture_kind kind;
    int width, height, depth, source_depth;
    int x, y;
    bgra want;
    int tolerance;
  };
  using k = picture_kind;
  const file_case cases[] = {
      {"png_rgb.png", k::png, 16, 12, 24, 24, 12, 3, green, 0},
      {"png_rgba32.png", k::png, 32, 32, 32, 32, 24, 8, {0, 255, 0, 128}, 0},  // straight alpha
      {"png_palette8.png", k::png, 16, 12, 24, 8, 4, 9, blue, 0},
      {"png_palette8_trns.png", k::png, 16, 12, 32, 32, 12, 9, white, 0},
      {"png_grey16.png", k::png, 16, 12, 24, 16, 12, 9, white, 0},
      {"jpeg_rgb.jpg", k::jpeg, 16, 12, 24, 24, 4, 3, red, 8},
      {"jpeg_cmyk.jpg", k::jpeg, 16, 12, 24, 32, 12, 3, green, 8},
      {"jpeg_named.png", k::jpeg, 16, 12, 24, 24, 4, 9, blue, 8},
      {"bmp_24.bmp", k::bmp, 16, 12, 24, 24, 12, 9, white, 0},
      {"tga_16.tga", k::tga, 16, 12, 24, 16, 4, 3, {0, 0, 248, 255}, 0},
      {"tga_32.tga", k::tga, 16, 12, 32, 32, 12, 3, {0, 255, 0, 128}, 0},
      {"tiff_rgba.tif", k::tiff, 16, 12, 32, 32, 4, 3, red, 1},
      {"jp2_rgb.jp2", k::jpeg2000, 16, 12, 24, 24, 12, 9, white, 8},
      {"gif_transparent.gif", k::gif, 16, 12, 32, 8, 12, 3, green, 0},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::intptr_t handle = rt_image_load(3, u16(fixture_path(c.file)));
    ASSERT_NE(handle, 0);
    EXPECT_EQ(rt_image_handle(3), handle);
    EXPECT_EQ(rt_image_kind(3), c.kind);
    EXPECT_EQ(rt_image_width(3), c.width);
    EXPECT_EQ(rt_image_height(3), c.height);
    EXPECT_EQ(rt_image_depth(3, 0), c.depth);
    EXPECT_EQ(rt_image_depth(3, 1), c.depth);
    EXPECT_EQ(rt_image_depth(3, rt_image_source_depth), c.source_depth);
    EXPECT_EQ(rt_image_frame_count(3), 1);
    ASSERT_TRUE(is_bitmap(handle));
    const DIBSECTION dib = dib_of(handle);
    EXPECT_EQ(dib.dsBmih.biBitCount, c.depth);
    EXPECT_EQ(dib.dsBm.bmWidth, c.width);
    EXPECT_EQ(dib.dsBm.bmHeight, c.height);
    // The pixel lies in the upper or the lower half: rows run top-down in memory.
    const bgra got = dib_pixel(handle, c.x, c.y);
    EXPECT_NEAR(got.b, c.want.b, c.tolerance);
    EXPECT_NEAR(got.g, c.want.g, c.tolerance);
    EXPECT_NEAR(got.r, c.want.r, c.tolerance);
    EXPECT_EQ(got.a, c.want.a);
  }
}

TEST_F(images_test, icons_and_cursors_become_icons) {
  const std::intptr_t icon = rt_image_load(1, u16(fixture_path("ico_png.ico")));
  ASSERT_NE(icon, 0);
  EXPECT_EQ(rt_image_kind(1), picture_kind::icon);
  EXPECT_EQ(rt_image_width(1), 32);
  EXPECT_EQ(rt_image_height(1), 32);
  EXPECT_EQ(rt_image_depth(1, 0), 32);
  EXPECT_EQ(rt_image_frame_count(1), 0);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(icon), &info));
  EXPECT_TRUE(info.fIcon);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  const std::intptr_t cursor = rt_image_load(2, u16(fixture_path("cur_24x24.cur")));
  ASSERT_NE(cursor, 0);
  ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(cursor), &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 5u);
  EXPECT_EQ(info.yHotspot, 7u);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(images_test, rows_of_24_bit_pictures_are_padded) {
  // 5 pixels of 3 bytes: 16 bytes a row.
  std::vector<bgra> pixels;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pixels.push_back({x * 50, y * 100, 7, 255});
  const std::intptr_t handle = from_bytes(0, bmp_24(5, 3, pixels));
  ASSERT_NE(handle, 0);
  EXPECT_EQ(dib_of(handle).dsBm.bmWidthBytes, 16);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const bgra got = dib_pixel(handle, x, y);
      EXPECT_EQ(got.b, x * 50);
      EXPECT_EQ(got.g, y * 100);
      EXPECT_EQ(got.r, 7);
    }
}

// The JPEG with the width in its frame header set to width: libjpeg then crops the columns past it.
std::string with_jpeg_width(std::string jpeg, int width) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); i += 2 + std::size_t(std::uint8_t(jpeg[i + 2]) << 8 | std::uint8_t(jpeg[i + 3]))) {
    if (jpeg[i + 1] == char(0xC0) || jpeg[i + 1] == char(0xC2)) {  // baseline or progressive frame header
      jpeg[i + 7] = char(width >> 8);
      jpeg[i + 8] = char(width & 0xFF);
      break;
    }
  }
  return jpeg;
}

// The JPEG reader writes its rows into the bitmap itself: 15 pixels of 3 bytes, 48 bytes a row.
TEST_F(images_test, jpeg_rows_are_written_into_the_padded_bitmap) {
  for (const char* name : {"jpeg_rgb.jpg", "jpeg_cmyk.jpg"}) {
    SCOPED_TRACE(name);
    const std::string bytes = with_jpeg_width(fixture(name), 15);
    picture framed;
    ASSERT_TRUE(picture_decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), framed));
    const std::intptr_t handle = from_bytes(0, bytes);
    ASSERT_NE(handle, 0);
    const DIBSECTION dib = dib_of(handle);
    EXPECT_EQ(dib.dsBmih.biBitCount, 24);
    EXPECT_EQ(dib.dsBm.bmWidth, 15);
    EXPECT_EQ(dib.dsBm.bmWidthBytes, 48);
    EXPECT_EQ(rt_image_depth(0, rt_image_source_depth), framed.source_depth);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 15; ++x) {
        const bgra got = dib_pixel(handle, x, y);
        const std::uint8_t* want = framed.frames[0].pixels.data() + (std::size_t(y) * 15 + std::size_t(x)) * 4;
        ASSERT_TRUE(got.b == want[0] && got.g == want[1] && got.r == want[2]) << x << "," << y;
      }
  }
}

TEST_F(images_test, data_stored_in_the_program) {
  // Without a length: PNG, JPEG, BMP and icons are measured by their own structure.
  for (const char* name : {"png_rgba32.png", "jpeg_rgb.jpg", "bmp_24.bmp", "ico_png.ico"}) {
    SCOPED_TRACE(name);
    const std::string bytes = fixture(name);
    EXPECT_NE(rt_image_from_memory(4, bytes.data()), 0);
    EXPECT_GT(rt_image_width(4), 0);
  }
  // TGA has no structure that gives its length: only with one.
  const std::string tga = fixture("tga_24.tga");
  EXPECT_EQ(rt_image_from_memory(4, tga.data()), 0);
  EXPECT_EQ(rt_image_handle(4), 0);
  EXPECT_NE(from_bytes(4, tga), 0);
  EXPECT_EQ(rt_image_kind(4), picture_kind::tga);
  EXPECT_EQ(rt_image_from_memory(4, nullptr), 0);
  EXPECT_EQ(rt_image_width(4), 0);
}

TEST_F(images_test, a_file_that_cannot_be_read_keeps_the_picture) {
  const std::intptr_t handle = rt_image_load(5, u16(fixture_path("png_rgb.png")));
  ASSERT_NE(handle, 0);
  for (const auto& path : {folder / "missing.png", folder.path}) {
    EXPECT_EQ(rt_image_load(5, u16(path)), 0);
    EXPECT_EQ(rt_image_handle(5), handle);
    EXPECT_EQ(rt_image_width(5), 16);
    EXPECT_TRUE(is_bitmap(handle));
  }
  EXPECT_EQ(rt_image_load(5, u""), 0);
  EXPECT_EQ(rt_image_handle(5), handle);
}

TEST_F(images_test, data_that_does_not_decode_empties_the_number) {
  write_bytes(folder / "text.png", "not a picture at all");
  write_bytes(folder / "empty.jpg", "");
  const std::filesystem::path refused[] = {folder / "text.png", folder / "empty.jpg", fixture_path("tiff_deflate_old.tif"),
                                           fixture_path("jp2_grey.jp2"), fixture_path("bad_png_truncated.png")};
  for (const auto& path : refused) {
    SCOPED_TRACE(path.string());
    const std::intptr_t old = rt_image_load(6, u16(fixture_path("png_rgb.png")));
    ASSERT_NE(old, 0);
    EXPECT_EQ(rt_image_load(6, u16(path)), 0);
    EXPECT_EQ(rt_image_handle(6), 0);
    EXPECT_EQ(rt_image_width(6), 0);
    EXPECT_EQ(rt_image_depth(6, rt_image_source_depth), 0);
    EXPECT_FALSE(is_bitmap(old));  // deleted, not leaked
  }
}

TEST_F(images_test, numbers_are_replaced_or_picked) {
  const std::intptr_t first = rt_image_load(7, u16(fixture_path("png_rgb.png")));
  const std::intptr_t second = rt_image_load(7, u16(fixture_path("png_rgba32.png")));
  ASSERT_NE(second, 0);
  EXPECT_FALSE(is_bitmap(first));
  EXPECT_EQ(rt_image_width(7), 32);

  const std::intptr_t picked = rt_image_load(-1, u16(fixture_path("png_rgb.png")));
  ASSERT_GT(picked, 7);
  EXPECT_EQ(rt_image_width(int(picked)), 16);
  EXPECT_TRUE(is_bitmap(rt_image_handle(int(picked))));
  EXPECT_EQ(rt_image_load(-2, u16(fixture_path("png_rgb.png"))), 0);
  EXPECT_EQ(rt_image_width(99), 0);
  EXPECT_EQ(rt_image_depth(99, 0), 0);
  EXPECT_EQ(rt_image_handle(99), 0);
}

TEST_F(images_test, resizing_to_the_same_size_keeps_the_handle) {
  const std::intptr_t handle = rt_image_load(8, u16(fixture_path("png_rgb.png")));
  ASSERT_NE(handle, 0);
  const int same[][2] = {{16, 12}, {rt_image_keep, rt_image_keep}, {16, rt_image_keep}, {rt_image_keep, 12}};
  for (const auto& size : same) {
    EXPECT_EQ(rt_image_resize(8, size[0], size[1], 0), handle);
    EXPECT_TRUE(is_bitmap(handle));
  }
}

TEST_F(images_test, resizing_to_another_size_replaces_the_bitmap) {
  struct resize_case {
    const char* file;
    int width, height, want_width, want_height, mode;
  };
  const resize_case cases[] = {
      {"png_rgb.png", 8, 6, 8, 6, 0},                      // 24 bits, halftone
      {"png_rgba32.png", 64, 40, 64, 40, 0},               // 32 bits, Mitchell
      {"png_rgb.png", rt_image_keep, 30, 16, 30, 1},       // the width stays
      {"png_rgba32.png", 5, rt_image_keep, 5, 32, 1},      // the height stays
  };
  for (const resize_case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " to " + std::to_string(c.want_width) + "x" + std::to_string(c.want_height));
    const std::intptr_t old = rt_image_load(9, u16(fixture_path(c.file)));
    const int depth = rt_image_depth(9, 0);
    const std::intptr_t resized = rt_image_resize(9, c.width, c.height, c.mode);
    ASSERT_NE(resized, 0);
    EXPECT_NE(resized, old);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(old)), 0u);
    EXPECT_EQ(rt_image_handle(9), resized);
    EXPECT_EQ(rt_image_width(9), c.want_width);
    EXPECT_EQ(rt_image_height(9), c.want_height);
    EXPECT_EQ(rt_image_depth(9, 0), depth);
    const DIBSECTION dib = dib_of(resized);
    EXPECT_EQ(dib.dsBm.bmWidth, c.want_width);
    EXPECT_EQ(dib.dsBm.bmHeight, c.want_height);
    EXPECT_EQ(dib.dsBmih.biBitCount, depth);
  }
}

TEST_F(images_test, what_cannot_be_resized) {
  const std::intptr_t icon = rt_image_load(10, u16(fixture_path("ico_png.ico")));
  ASSERT_NE(icon, 0);
  EXPECT_EQ(rt_image_resize(10, 16, 16, 0), 0);
  EXPECT_EQ(rt_image_handle(10), icon);
  EXPECT_EQ(rt_image_width(10), 32);
  EXPECT_EQ(rt_image_resize(11, 16, 16, 0), 0);  // no picture

  const std::intptr_t handle = rt_image_load(12, u16(fixture_path("png_rgb.png")));
  for (const auto& size : {std::pair{0, 5}, std::pair{5, -3}, std::pair{70000, 5}}) {
    EXPECT_EQ(rt_image_resize(12, size.first, size.second, 0), 0);
    EXPECT_EQ(rt_image_handle(12), handle);
    EXPECT_EQ(rt_image_width(12), 16);
  }
}

TEST_F(images_test, pictures_without_alpha_are_smoothed_by_halftone) {
  const std::string file = bmp_24(2, 2, {red, green, blue, white});
  std::vector<bgra> smooth, plain;
  for (int mode : {0, 1}) {
    ASSERT_NE(from_bytes(13, file), 0);
    const std::intptr_t handle = rt_image_resize(13, 4, 4, mode);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(dib_of(handle).dsBmih.biBitCount, 24);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) (mode == 0 ? smooth : plain).push_back(dib_pixel(handle, x, y));
  }
  const bgra sources[] = {red, green, blue, white};
  auto is_source = [&](const bgra& p) {
    for (const bgra& s : sources)
      if (p.b == s.b && p.g == s.g && p.r == s.r) return true;
    return false;
  };
  int mixed = 0;
  for (const bgra& p : smooth) mixed += is_source(p) ? 0 : 1;
  EXPECT_GE(mixed, 4) << "halftone stretching gave the nearest pixels";
  // Without smoothing every pixel is its quarter's source pixel.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bgra& want = sources[(y / 2) * 2 + x / 2];
      const bgra& got = plain[std::size_t(y * 4 + x)];
      EXPECT_TRUE(got.b == want.b && got.g == want.g && got.r == want.r) << x << "," << y;
    }
}

TEST_F(images_test, pictures_with_alpha_keep_it_when_resized) {
  // Quadrants: red, green at alpha 128, transparent, white.
  ASSERT_NE(rt_image_load(14, u16(fixture_path("png_rgba32.png"))), 0);
  std::intptr_t handle = rt_image_resize(14, 8, 8, 0);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(dib_of(handle).dsBmih.biBitCount, 32);
  const bgra tl = dib_pixel(handle, 1, 1), tr = dib_pixel(handle, 6, 1), bl = dib_pixel(handle, 1, 6);
  EXPECT_EQ(tl.r, 255);
  EXPECT_EQ(tl.a, 255);
  EXPECT_EQ(tr.g, 255);
  EXPECT_NEAR(tr.a, 128, 1);
  EXPECT_EQ(bl.a, 0);
  // Where red meets the transparent quarter (and nothing else is near), the colour stays red.
  for (int y = 2; y < 6; ++y) {
    const bgra edge = dib_pixel(handle, 0, y);
    if (edge.a == 0) continue;
    EXPECT_EQ(edge.r, 255) << y;
    EXPECT_EQ(edge.g + edge.b, 0) << y;
  }
  ASSERT_NE(rt_image_load(14, u16(fixture_path("png_rgba32.png"))), 0);
  handle = rt_image_resize(14, 16, 16, 1);
  ASSERT_NE(handle, 0);
  const bgra exact = dib_pixel(handle, 12, 4);
  EXPECT_EQ(exact.g, 255);
  EXPECT_EQ(exact.a, 128);
}

TEST_F(images_test, gif_frames_are_kept_through_a_resize) {
  ASSERT_NE(rt_image_load(15, u16(fixture_path("gif_disposal.gif"))), 0);
  ASSERT_EQ(rt_image_frame_count(15), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rt_image_frame_delay(15, i), 100 * (i + 1));
  EXPECT_EQ(rt_image_frame_delay(15, 4), 0);
  // The handle shows the first frame, all blue.
  EXPECT_EQ(dib_pixel(rt_image_handle(15), 0, 0).b, 255);
  ASSERT_NE(rt_image_resize(15, 4, 4, 0), 0);
  EXPECT_EQ(rt_image_frame_count(15), 4);
  EXPECT_EQ(rt_image_frame_delay(15, 3), 400);
}

TEST_F(images_test, free_all_deletes_every_bitmap) {
  const std::intptr_t a = rt_image_load(16, u16(fixture_path("png_rgb.png")));
  const std::intptr_t b = rt_image_load(17, u16(fixture_path("png_rgba32.png")));
  ASSERT_TRUE(is_bitmap(a) && is_bitmap(b));
  rt_images_free_all();
  EXPECT_FALSE(is_bitmap(a));
  EXPECT_FALSE(is_bitmap(b));
  EXPECT_EQ(rt_image_width(16), 0);
}

}  // namespace
