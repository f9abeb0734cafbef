// The Mitchell resampler and the plain stretch: the kernel, sizes up and down against a plain
// double-precision resampling, constant pictures, alpha edges and the stretch's pixel choice.
#include "picture_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using pixels = std::vector<std::uint8_t>;

struct bgra {
  int b, g, r, a;
};

bgra at(const pixels& p, std::size_t width, std::size_t x, std::size_t y) {
  const std::uint8_t* px = p.data() + (y * width + x) * 4;
  return {px[0], px[1], px[2], px[3]};
}

pixels filled(std::size_t width, std::size_t height, bgra colour) {
  pixels p(width * height * 4);
  for (std::size_t i = 0; i < width * height; ++i) {
    p[i * 4] = static_cast<std::uint8_t>(colour.b);
    p[i * 4 + 1] = static_cast<std::uint8_t>(colour.g);
    p[i * 4 + 2] = static_cast<std::uint8_t>(colour.r);
    p[i * 4 + 3] = static_cast<std::uint8_t>(colour.a);
  }
  return p;
}

pixels random_picture(std::size_t width, std::size_t height, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  pixels p(width * height * 4);
  for (auto& v : p) v = static_cast<std::uint8_t>(byte(rng));
  return p;
}

pixels resampled(const pixels& src, std::size_t sw, std::size_t sh, std::size_t dw, std::size_t dh) {
  pixels out(dw * dh * 4, 0xCD);
  EXPECT_TRUE(picture_resample_mitchell(src.data(), sw, sh, out.data(), dw, dh));
  return out;
}

// The same filter written out plainly: premultiplied doubles, the weights of each target pixel taken
// straight from the kernel, normalised, edges repeated; an axis of unchanged size left alone.
std::vector<std::vector<double>> plain_weights(std::size_t src, std::size_t dst) {
  std::vector<std::vector<double>> all(dst, std::vector<double>(src, 0.0));
  for (std::size_t o = 0; o < dst; ++o) {
    if (src == dst) {
      all[o][o] = 1;
      continue;
    }
    const double scale = double(dst) / double(src);
    const double widen = scale < 1 ? 1 / scale : 1;
    const double centre = (double(o) + 0.5) / scale - 0.5;
    double sum = 0;
    for (long i = long(std::floor(centre - 2 * widen)) - 1; i <= long(std::ceil(centre + 2 * widen)) + 1; ++i) {
      const double w = picture_mitchell((double(i) - centre) / widen);
      all[o][std::size_t(std::clamp<long>(i, 0, long(src) - 1))] += w;
      sum += w;
    }
    for (double& w : all[o]) w /= sum;
  }
  return all;
}

pixels plain_resample(const pixels& src, std::size_t sw, std::size_t sh, std::size_t dw, std::size_t dh) {
  const auto wx = plain_weights(sw, dw);
  const auto wy = plain_weights(sh, dh);
  std::vector<double> mid(dw * sh * 4, 0.0);
  for (std::size_t y = 0; y < sh; ++y)
    for (std::size_t o = 0; o < dw; ++o)
      for (std::size_t x = 0; x < sw; ++x) {
        const std::uint8_t* px = src.data() + (y * sw + x) * 4;
        const double a = px[3] / 255.0;
        for (int c = 0; c < 3; ++c) mid[(y * dw + o) * 4 + std::size_t(c)] += wx[o][x] * px[c] * a;
        mid[(y * dw + o) * 4 + 3] += wx[o][x] * px[3];
      }
  pixels out(dw * dh * 4);
  for (std::size_t o = 0; o < dh; ++o)
    for (std::size_t x = 0; x < dw; ++x) {
      double sum[4] = {0, 0, 0, 0};
      for (std::size_t y = 0; y < sh; ++y)
        for (std::size_t c = 0; c < 4; ++c) sum[c] += wy[o][y] * mid[(y * dw + x) * 4 + c];
      std::uint8_t* px = out.data() + (o * dw + x) * 4;
      const double a = sum[3];
      px[3] = std::uint8_t(std::clamp(std::lround(a), 0L, 255L));
      for (int c = 0; c < 3; ++c)
        px[c] = a <= 0 ? 0 : std::uint8_t(std::clamp(std::lround(sum[c] / (a / 255.0)), 0L, 255L));
    }
  return out;
}

TEST(picture_resample, mitchell_kernel_values) {
  struct point {
    double x, want;
  };
  const point table[] = {{0, 8.0 / 9}, {0.5, 77.0 / 144}, {1, 1.0 / 18}, {1.5, -5.0 / 144}, {2, 0}, {2.5, 0},
                         {-0.5, 77.0 / 144}, {-1.5, -5.0 / 144}, {-3, 0}};
  for (const point& p : table) EXPECT_NEAR(picture_mitchell(p.x), p.want, 1e-12) << p.x;
  // Its shifted copies add up to one at every phase, so flat areas stay flat.
  for (double phase = 0; phase < 1; phase += 0.125) {
    double sum = 0;
    for (int k = -3; k <= 3; ++k) sum += picture_mitchell(phase + k);
    EXPECT_NEAR(sum, 1.0, 1e-12) << phase;
  }
}

TEST(picture_resample, sizes_up_and_down_match_plain_resampling) {
  struct size_case {
    std::size_t sw, sh, dw, dh;
  };
  const size_case cases[] = {
      {3, 2, 7, 5},      // up
      {40, 30, 7, 5},    // down by about 6
      {41, 9, 5, 20},    // one axis down, one up, odd widths
      {64, 48, 64, 13},  // width unchanged
      {17, 17, 1, 1},    // to a single pixel
      {1, 1, 6, 3},      // from a single pixel
      {300, 7, 11, 7},   // wide filter, height unchanged
      {2, 2, 4, 4},
  };
  for (const size_case& c : cases) {
    const pixels src = random_picture(c.sw, c.sh, unsigned(c.sw * 131 + c.dw));
    const pixels got = resampled(src, c.sw, c.sh, c.dw, c.dh);
    const pixels want = plain_resample(src, c.sw, c.sh, c.dw, c.dh);
    int worst_colour = 0, worst_alpha = 0;
    for (std::size_t i = 0; i < c.dw * c.dh; ++i) {
      worst_alpha = std::max(worst_alpha, std::abs(got[i * 4 + 3] - want[i * 4 + 3]));
      // Colours of nearly transparent pixels carry little precision and show nothing.
      if (want[i * 4 + 3] < 32) continue;
      for (std::size_t k = 0; k < 3; ++k) worst_colour = std::max(worst_colour, std::abs(got[i * 4 + k] - want[i * 4 + k]));
    }
    EXPECT_LE(worst_alpha, 1) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
    EXPECT_LE(worst_colour, 2) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
  }
}

TEST(picture_resample, constant_picture_stays_constant) {
  const bgra colours[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {12, 200, 99, 255}, {1, 254, 128, 128}, {90, 30, 250, 40},
                          {7, 7, 7, 1}, {0, 0, 0, 0}};
  const std::size_t sizes[][4] = {{20, 15, 7, 3}, {5, 4, 23, 17}, {9, 9, 9, 4}, {4000, 1, 3, 1}};
  for (const bgra& colour : colours)
    for (const auto& s : sizes) {
      const pixels got = resampled(filled(s[0], s[1], colour), s[0], s[1], s[2], s[3]);
      for (std::size_t i = 0; i < s[2] * s[3]; ++i) {
        ASSERT_EQ(got[i * 4 + 3], colour.a) << i;
        if (colour.a < 32) continue;  // colour precision follows alpha; see above
        ASSERT_EQ(got[i * 4], colour.b) << i;
        ASSERT_EQ(got[i * 4 + 1], colour.g) << i;
        ASSERT_EQ(got[i * 4 + 2], colour.r) << i;
      }
    }
}

TEST(picture_resample, transparent_neighbours_lend_no_colour) {
  // An opaque red disc on transparent black, shrunk: the rim is partly transparent, and red.
  const std::size_t n = 96;
  pixels src(n * n * 4, 0);
  for (std::size_t y = 0; y < n; ++y)
    for (std::size_t x = 0; x < n; ++x) {
      const double dx = double(x) - 47.5, dy = double(y) - 47.5;
      if (dx * dx + dy * dy < 30.0 * 30.0) {
        src[(y * n + x) * 4 + 2] = 255;
        src[(y * n + x) * 4 + 3] = 255;
      }
    }
  const std::size_t m = 13;
  const pixels got = resampled(src, n, n, m, m);
  int partial = 0;
  for (std::size_t y = 0; y < m; ++y)
    for (std::size_t x = 0; x < m; ++x) {
      const bgra p = at(got, m, x, y);
      if (p.a == 0) continue;
      if (p.a < 255) ++partial;
      EXPECT_EQ(p.r, 255) << x << "," << y << " alpha " << p.a;
      EXPECT_EQ(p.g, 0) << x << "," << y;
      EXPECT_EQ(p.b, 0) << x << "," << y;
    }
  EXPECT_GT(partial, 8);  // there is a rim to look at
}

TEST(picture_resample, unchanged_axis_is_not_blurred) {
  // Columns alternate black and white; only the height changes.
  pixels src(10 * 8 * 4);
  for (std::size_t y = 0; y < 8; ++y)
    for (std::size_t x = 0; x < 10; ++x)
      for (std::size_t c = 0; c < 4; ++c) src[(y * 10 + x) * 4 + c] = (x % 2 != 0 || c == 3) ? 255 : 0;
  const pixels got = resampled(src, 10, 8, 10, 3);
  for (std::size_t y = 0; y < 3; ++y)
    for (std::size_t x = 0; x < 10; ++x) EXPECT_EQ(at(got, 10, x, y).g, x % 2 != 0 ? 255 : 0) << x << "," << y;
}

TEST(picture_resample, same_size_copies) {
  const pixels src = random_picture(7, 5, 3);
  EXPECT_EQ(resampled(src, 7, 5, 7, 5), src);
}

TEST(picture_resample, nearest_takes_the_pixel_under_each_centre) {
  // One row 0, 1, 2, 3 (in blue) with alpha 10, 20, 30, 40.
  pixels row(4 * 4, 0);
  for (std::uint8_t x = 0; x < 4; ++x) {
    row[x * 4u] = x;
    row[x * 4u + 3] = static_cast<std::uint8_t>(10 * (x + 1));
  }
  pixels half(2 * 4);
  ASSERT_TRUE(picture_resample_nearest(row.data(), 4, 1, half.data(), 2, 1));
  EXPECT_EQ(at(half, 2, 0, 0).b, 1);
  EXPECT_EQ(at(half, 2, 1, 0).b, 3);
  EXPECT_EQ(at(half, 2, 1, 0).a, 40);
  pixels wide(8 * 2 * 4);
  ASSERT_TRUE(picture_resample_nearest(row.data(), 4, 1, wide.data(), 8, 2));
  for (std::size_t y = 0; y < 2; ++y)
    for (std::size_t x = 0; x < 8; ++x) {
      EXPECT_EQ(at(wide, 8, x, y).b, int(x / 2));
      EXPECT_EQ(at(wide, 8, x, y).a, int(10 * (x / 2 + 1)));
    }
}

TEST(picture_resample, empty_sizes_fail) {
  pixels src(16, 0), dst(16, 7);
  EXPECT_FALSE(picture_resample_mitchell(src.data(), 0, 2, dst.data(), 2, 2));
  EXPECT_FALSE(picture_resample_mitchell(src.data(), 2, 2, dst.data(), 2, 0));
  EXPECT_FALSE(picture_resample_nearest(src.data(), 2, 2, dst.data(), 0, 2));
  EXPECT_EQ(dst, pixels(16, 7));
}

}  // namespace
