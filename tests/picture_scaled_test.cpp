// JPEG decoded at a reduced size for a caller that shrinks it anyway: which of libjpeg's eighths is
// chosen for a least size, that the picture keeps the file's size, and that the rows, resampled to
// a shown size, agree with the full decode resampled to the same size.
#include "picture.h"
#include "picture_resample.h"
#include "jpeg_test_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A sink into a buffer of its own, asking for a least size.
struct scaled_rows {
  std::uint16_t least_w = 0, least_h = 0;
  std::uint16_t asked_w = 0, asked_h = 0;  // the size the least size was asked for
  std::uint16_t width = 0, height = 0;     // the rows'
  std::vector<std::uint8_t> bgr;

  static void least(void* s, std::uint16_t w, std::uint16_t h, std::uint16_t& lw, std::uint16_t& lh) {
    auto& self = *static_cast<scaled_rows*>(s);
    self.asked_w = w;
    self.asked_h = h;
    lw = self.least_w;
    lh = self.least_h;
  }
  static std::uint8_t* rows(void* s, std::uint16_t w, std::uint16_t h, int, std::size_t& stride) {
    auto& self = *static_cast<scaled_rows*>(s);
    self.width = w;
    self.height = h;
    stride = std::size_t{w} * 3 + 5;  // padded, as a bitmap's rows may be
    self.bgr.assign(stride * h, 0);
    return self.bgr.data();
  }
  // The rows as B, G, R, A without padding, for the resampler.
  std::vector<std::uint8_t> bgra() const {
    const std::size_t stride = std::size_t{width} * 3 + 5;
    std::vector<std::uint8_t> out(std::size_t{width} * height * 4);
    for (std::size_t y = 0; y < height; ++y)
      for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t k = 0; k < 3; ++k) out[(y * width + x) * 4 + k] = bgr[y * stride + x * 3 + k];
        out[(y * width + x) * 4 + 3] = 255;
      }
    return out;
  }
};

std::size_t eighths_of(std::size_t side, std::size_t num) { return (side * num + 7) / 8; }

// The largest difference of any colour byte between two B, G, R, A pictures of the same size.
int max_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
  return worst;
}

class picture_scaled_jpeg : public ::testing::Test {
 protected:
  void SetUp() override {
    picture_clear_readers();
    rt_image_decoder_jpeg_register();
  }
  void TearDown() override { picture_clear_readers(); }
};

// For each eighth: a least size of exactly that eighth's size takes it; one pixel more on either
// side takes the next. Odd sizes, so that libjpeg's rounding up of the scaled sides matters.
TEST_F(picture_scaled_jpeg, chooses_the_smallest_eighth_at_least_the_least_size) {
  const int w = 1203, h = 797;
  const std::vector<std::uint8_t> file = jpeg_of(w, h, JCS_RGB);
  for (std::size_t num = 1; num <= 8; ++num) {
    const auto ew = eighths_of(w, num), eh = eighths_of(h, num);
    struct wish {
      std::size_t least_w, least_h, expect_num;
    };
    const wish wishes[] = {{ew, eh, num},
                           {ew, 1, num},
                           {ew + 1, 1, num + 1},
                           {1, eh + 1, num + 1}};
    for (const wish& c : wishes) {
      if (c.expect_num > 8 || c.least_w > 65535 || c.least_h > 65535) continue;
      SCOPED_TRACE(testing::Message() << "eighths " << num << ", least " << c.least_w << " x " << c.least_h);
      scaled_rows s;
      s.least_w = static_cast<std::uint16_t>(c.least_w);
      s.least_h = static_cast<std::uint16_t>(c.least_h);
      picture out;
      ASSERT_TRUE(picture_decode(file.data(), file.size(), out, {scaled_rows::rows, &s, scaled_rows::least}));
      EXPECT_EQ(s.asked_w, w);
      EXPECT_EQ(s.asked_h, h);
      EXPECT_EQ(out.width, w);  // the file's size, whatever size the rows got
      EXPECT_EQ(out.height, h);
      EXPECT_TRUE(out.frames.empty());
      EXPECT_EQ(s.width, eighths_of(w, c.expect_num));
      EXPECT_EQ(s.height, eighths_of(h, c.expect_num));
    }
  }
  // Larger than the picture, or no least size asked for: the picture's own size.
  for (const auto& [lw, lh] : {std::pair{w + 1, 1}, std::pair{65535, 65535}}) {
    scaled_rows s;
    s.least_w = static_cast<std::uint16_t>(lw);
    s.least_h = static_cast<std::uint16_t>(lh);
    picture out;
    ASSERT_TRUE(picture_decode(file.data(), file.size(), out, {scaled_rows::rows, &s, scaled_rows::least}));
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
  }
}

// The tolerance: a shown pixel of the reduced decode, resampled with the Mitchell cubic, differs
// from the same pixel of the full decode resampled the same way by at most 10 in any colour byte.
// The reduced decode averages each block (that is what libjpeg's scaled transform computes), the
// cubic over the full rows averages about the same pixels, so on smooth content only the filters'
// slightly different footprints are left (8 at most at one eighth, where a block is one pixel).
TEST_F(picture_scaled_jpeg, resampled_to_the_shown_size_agrees_with_the_full_decode) {
  constexpr int tolerance = 10;
  struct shown_case {
    const char* name;
    int width, height;
    J_COLOR_SPACE space;
    std::size_t shown_w, shown_h;  // each case reaches a different eighth
  };
  const shown_case cases[] = {
      {"photo into the entry picture's box", 4001, 3001, JCS_RGB, 212, 159},
      {"odd sides, quarter", 1203, 797, JCS_RGB, 300, 198},
      {"odd sides, three eighths", 1203, 797, JCS_RGB, 450, 298},
      {"grey, half", 999, 601, JCS_GRAYSCALE, 499, 300},
      {"CMYK, five eighths", 801, 603, JCS_CMYK, 500, 376},
      {"upright, seven eighths", 417, 1001, JCS_RGB, 364, 875},
      {"shown at the file's size", 321, 123, JCS_RGB, 321, 123},
  };
  for (const shown_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> file = jpeg_of(c.width, c.height, c.space);
    picture full;
    ASSERT_TRUE(picture_decode(file.data(), file.size(), full));
    std::vector<std::uint8_t> from_full(c.shown_w * c.shown_h * 4);
    ASSERT_TRUE(picture_resample_mitchell(full.frames[0].pixels.data(), full.width, full.height, from_full.data(),
                                          c.shown_w, c.shown_h));

    scaled_rows s;
    s.least_w = static_cast<std::uint16_t>(c.shown_w);
    s.least_h = static_cast<std::uint16_t>(c.shown_h);
    picture reduced;
    ASSERT_TRUE(picture_decode(file.data(), file.size(), reduced, {scaled_rows::rows, &s, scaled_rows::least}));
    EXPECT_EQ(reduced.width, c.width);
    EXPECT_EQ(reduced.height, c.height);
    EXPECT_GE(s.width, c.shown_w);
    EXPECT_GE(s.height, c.shown_h);
    const std::vector<std::uint8_t> rows = s.bgra();
    std::vector<std::uint8_t> from_reduced(c.shown_w * c.shown_h * 4);
    ASSERT_TRUE(
        picture_resample_mitchell(rows.data(), s.width, s.height, from_reduced.data(), c.shown_w, c.shown_h));
    EXPECT_LE(max_difference(from_full, from_reduced), tolerance) << "rows " << s.width << " x " << s.height;
  }
}

// A broken file fails as before when a least size is asked for: no picture comes out.
TEST_F(picture_scaled_jpeg, broken_data_fails_with_a_least_size) {
  std::vector<std::uint8_t> file = jpeg_of(300, 200, JCS_RGB);
  file.resize(40);  // inside the header
  scaled_rows s;
  s.least_w = 10;
  s.least_h = 10;
  picture out;
  EXPECT_FALSE(picture_decode(file.data(), file.size(), out, {scaled_rows::rows, &s, scaled_rows::least}));
  EXPECT_EQ(out.width, 0);
  EXPECT_EQ(out.kind, picture_kind::none);
}

}  // namespace
