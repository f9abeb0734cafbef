// Numbered pictures loaded for the size they are shown at: a JPEG's bitmap comes at a reduced size
// while the picture reports the file's, a resize to the shown size looks as after a full load, and
// everything else loads as rt_image_load does.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "images.h"
#include "../jpeg_test_file.h"
#include "../test_files.h"

namespace {

std::filesystem::path fixture_path(const std::string& name) {
  std::string dir = QOR_FIXTURES_DIR;
  if (!dir.empty() && dir[0] == '/') dir = "Z:" + dir;  // Wine shows the Unix root as drive Z:
  return std::filesystem::path(dir) / name;
}

struct shown {
  int width, height;
};

void shown_size(const void* s, int, int, int& w, int& h) {
  w = static_cast<const shown*>(s)->width;
  h = static_cast<const shown*>(s)->height;
}

BITMAP bitmap_of(std::intptr_t handle) {
  BITMAP bm{};
  EXPECT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(handle), sizeof bm, &bm), int(sizeof bm));
  return bm;
}

// The bitmap's colour bytes, rows without padding.
std::vector<std::uint8_t> colours_of(std::intptr_t handle) {
  GdiFlush();
  const BITMAP bm = bitmap_of(handle);
  const auto bytes = std::size_t(bm.bmBitsPixel / 8);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < bm.bmHeight; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(bm.bmBits) + std::size_t(y) * std::size_t(bm.bmWidthBytes);
    for (int x = 0; x < bm.bmWidth; ++x)
      for (std::size_t k = 0; k < 3; ++k) out.push_back(row[std::size_t(x) * bytes + k]);
  }
  return out;
}

class images_shown_size : public ::testing::Test {
 protected:
  void SetUp() override { picture_register_start_up_readers(); }
  void TearDown() override { rt_images_free_all(); }
  temp_folder folder;
};

// The tolerance: at most 20 in any colour byte of a shown pixel, and at most 2.5 on average, between
// the reduced decode and the full one, each stretched to the shown size by the system's halftone
// stretching, whose footprint over a picture eight times larger is not the block average.
TEST_F(images_shown_size, a_jpeg_comes_reduced_and_resizes_as_the_full_picture_does) {
  struct load_case {
    const char* name;
    int width, height;
    shown show;
    int bitmap_width, bitmap_height;  // the eighth that is at least the shown size
  };
  const load_case cases[] = {
      {"photo into the entry picture's box", 4001, 3001, {212, 159}, 501, 376},
      {"into the background's box", 2001, 1501, {539, 404}, 751, 563},
      {"odd sides, one pixel past an eighth", 1203, 797, {302, 200}, 452, 299},
      {"shown larger than the file", 321, 123, {642, 246}, 321, 123},
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder / "bild.jpg";
    const std::vector<std::uint8_t> bytes = jpeg_of(c.width, c.height, JCS_RGB);
    write_bytes(file, std::string(bytes.begin(), bytes.end()));

    ASSERT_NE(rt_image_load(1, u16(file)), 0);
    const std::intptr_t full = rt_image_resize(1, c.show.width, c.show.height, rt_image_smooth);
    ASSERT_NE(full, 0);

    const std::intptr_t handle = rt_image_load_for_size(2, u16(file), {shown_size, &c.show});
    ASSERT_NE(handle, 0);
    EXPECT_EQ(rt_image_width(2), c.width);
    EXPECT_EQ(rt_image_height(2), c.height);
    EXPECT_EQ(rt_image_kind(2), picture_kind::jpeg);
    EXPECT_EQ(rt_image_depth(2, 0), 24);
    EXPECT_EQ(bitmap_of(handle).bmWidth, c.bitmap_width);
    EXPECT_EQ(bitmap_of(handle).bmHeight, c.bitmap_height);

    const std::intptr_t resized = rt_image_resize(2, c.show.width, c.show.height, rt_image_smooth);
    ASSERT_NE(resized, 0);
    EXPECT_EQ(rt_image_width(2), c.show.width);
    EXPECT_EQ(bitmap_of(resized).bmWidth, c.show.width);
    EXPECT_EQ(bitmap_of(resized).bmHeight, c.show.height);
    const std::vector<std::uint8_t> a = colours_of(full), b = colours_of(resized);
    ASSERT_EQ(a.size(), b.size());
    int worst = 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const int d = std::abs(a[i] - b[i]);
      worst = std::max(worst, d);
      sum += d;
    }
    EXPECT_LE(worst, 20);
    EXPECT_LE(sum / double(a.size()), 2.5);
  }
}

// A reduced bitmap resized to the file's own size is enlarged to it, not kept because the
// reported size is that already; resized to its own reduced size it keeps its handle.
TEST_F(images_shown_size, a_reduced_bitmap_resizes_from_its_own_size) {
  const std::filesystem::path file = folder / "bild.jpg";
  const std::vector<std::uint8_t> bytes = jpeg_of(801, 603, JCS_RGB);
  write_bytes(file, std::string(bytes.begin(), bytes.end()));
  const shown eighth{101, 76};

  const std::intptr_t handle = rt_image_load_for_size(3, u16(file), {shown_size, &eighth});
  ASSERT_EQ(bitmap_of(handle).bmWidth, 101);
  const std::intptr_t enlarged = rt_image_resize(3, 801, 603, rt_image_smooth);
  ASSERT_NE(enlarged, 0);
  EXPECT_EQ(bitmap_of(enlarged).bmWidth, 801);
  EXPECT_EQ(bitmap_of(enlarged).bmHeight, 603);

  const std::intptr_t again = rt_image_load_for_size(3, u16(file), {shown_size, &eighth});
  EXPECT_EQ(rt_image_resize(3, 101, 76, rt_image_smooth), again);
  EXPECT_EQ(rt_image_width(3), 101);
  EXPECT_EQ(rt_image_height(3), 76);
}

// Other formats load at their size; a file that cannot be read keeps the picture; data that does
// not decode empties the number: all as rt_image_load.
TEST_F(images_shown_size, other_pictures_and_failures_load_as_without_a_size) {
  const shown tiny{2, 2};
  const std::intptr_t png = rt_image_load_for_size(4, u16(fixture_path("png_rgba32.png")), {shown_size, &tiny});
  ASSERT_NE(png, 0);
  EXPECT_EQ(bitmap_of(png).bmWidth, 32);
  EXPECT_EQ(bitmap_of(png).bmBitsPixel, 32);
  EXPECT_EQ(rt_image_width(4), 32);

  EXPECT_EQ(rt_image_load_for_size(4, u16(folder / "missing.jpg"), {shown_size, &tiny}), 0);
  EXPECT_EQ(rt_image_handle(4), png);

  write_bytes(folder / "kaputt.jpg", std::string("\xFF\xD8\xFF\xE0 not really", 16));
  EXPECT_EQ(rt_image_load_for_size(4, u16(folder / "kaputt.jpg"), {shown_size, &tiny}), 0);
  EXPECT_EQ(rt_image_handle(4), 0);
  EXPECT_EQ(rt_image_width(4), 0);
  EXPECT_EQ(rt_image_load_for_size(-2, u16(fixture_path("png_rgb.png")), {shown_size, &tiny}), 0);
}

}  // namespace
