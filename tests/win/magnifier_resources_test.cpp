// The pictures stored in the magnifier's program file: the pointer bitmaps it draws and its icon.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>

#include "magnifier_process.h"
#include "magnifier_resource_bitmap.h"

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF silver = RGB(192, 192, 192);

struct magnifier_resources : ::testing::Test {
  static inline HMODULE module = nullptr;
  static void SetUpTestSuite() { module = load_resources_of(magnifier_path().c_str()); }
  static void TearDownTestSuite() {
    if (module) FreeLibrary(module);
  }
  void SetUp() override { ASSERT_NE(module, nullptr) << "cannot read " << QOR_MAGNIFIER_EXE; }
};

TEST_F(magnifier_resources, pointer_bitmaps_have_the_stored_format) {
  for (const wchar_t* name : {L"MOUSE", L"MOUSEMASK"}) {
    SCOPED_TRACE(testing::Message() << (name[5] ? "MOUSEMASK" : "MOUSE"));
    const resource_bitmap b = read_resource_bitmap(module, name);
    EXPECT_EQ(b.width, 12);
    EXPECT_EQ(b.height, 20);
    EXPECT_EQ(b.bits_per_pixel, 4);
    EXPECT_EQ(b.palette, standard_palette());
  }
}

// A yellow arrow on black, its mask black over the arrow and its one-pixel outline, and the tip at
// the top-left pixel (a point of the outline that touches the arrow only through the outline).
TEST_F(magnifier_resources, pointer_is_a_yellow_arrow_with_a_black_outline) {
  const resource_bitmap image = read_resource_bitmap(module, L"MOUSE");
  const resource_bitmap mask = read_resource_bitmap(module, L"MOUSEMASK");
  ASSERT_EQ(image.width * image.height, 240);
  ASSERT_EQ(mask.width * mask.height, 240);
  auto covered = [&](int x, int y) { return x >= 0 && y >= 0 && x < 12 && y < 20 && mask.colour(x, y) == black; };
  auto body = [&](int x, int y) { return x >= 0 && y >= 0 && x < 12 && y < 20 && image.colour(x, y) == yellow; };
  int body_pixels = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
      const COLORREF i = image.colour(x, y);
      const COLORREF m = mask.colour(x, y);
      ASSERT_TRUE(i == black || i == yellow);
      ASSERT_TRUE(m == black || m == white);
      if (body(x, y)) {
        ++body_pixels;
        // The body is enclosed by the outline.
        EXPECT_TRUE(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1));
      } else if (covered(x, y) && (x || y)) {
        bool next_to_body = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) next_to_body = next_to_body || body(x + dx, y + dy);
        EXPECT_TRUE(next_to_body) << "an outline pixel away from the arrow";
      }
      if (y == 0) {
        EXPECT_EQ(covered(x, y), x == 0) << "the tip is the top-left pixel, alone in its row";
      }
    }
  }
  EXPECT_GT(body_pixels, 40);
}

// The icon group: 32 x 32 and 16 x 16, 16 colours each, black binoculars with grey highlights.
TEST_F(magnifier_resources, icon_shows_black_binoculars_with_grey_highlights) {
  HRSRC group = FindResourceW(module, L"MAINICON", RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(dir, nullptr);
  WORD count = 0;
  memcpy(&count, dir + 4, 2);
  std::set<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    const BYTE* entry = dir + 6 + i * 14;
    const int size = entry[0];
    SCOPED_TRACE(testing::Message() << size << " x " << size);
    EXPECT_EQ(entry[1], entry[0]);
    EXPECT_EQ(entry[2], 16) << "colours";
    WORD bits = 0;
    WORD id = 0;
    memcpy(&bits, entry + 6, 2);
    memcpy(&id, entry + 12, 2);
    EXPECT_EQ(bits, 4);
    sizes.insert(size);

    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON);
    ASSERT_NE(found, nullptr);
    const auto* image = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    BITMAPINFOHEADER header;
    memcpy(&header, image, sizeof header);
    ASSERT_EQ(header.biBitCount, 4);
    ASSERT_EQ(header.biWidth, size);
    const BYTE* palette = image + header.biSize;
    const BYTE* colours = palette + 16 * 4;
    const int colour_stride = (size * 4 + 31) / 32 * 4;
    const BYTE* and_mask = colours + colour_stride * size;
    const int mask_stride = (size + 31) / 32 * 4;
    int dark = 0, light = 0, other = 0, clear = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (and_mask[y * mask_stride + x / 8] & (0x80 >> (x % 8))) {
          ++clear;
          continue;
        }
        const int index = (colours[y * colour_stride + x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        const BYTE* q = palette + index * 4;
        const COLORREF c = RGB(q[2], q[1], q[0]);
        if (c == black)
          ++dark;
        else if (c == grey || c == silver)
          ++light;
        else
          ++other;
      }
    }
    EXPECT_EQ(other, 0) << "colours other than black and greys";
    EXPECT_GT(light, 0) << "highlights";
    EXPECT_GT(dark, 2 * light) << "mostly black";
    EXPECT_GT(clear, 0) << "a transparent background";
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 32}));
}

}  // namespace
