// Mitchell resampling in fixed point. Each source row is premultiplied into 16-bit values and filtered
// across into a ring of rows of the target's width; each target row then sums the ring rows it
// covers and is un-premultiplied. So every source pixel is read once and the working memory is a few
// rows. The passes themselves are in picture_resample_passes.cpp and picture_resample_avx2.cpp.
#include "picture_resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "picture_resample_passes.h"

namespace {

std::ptrdiff_t clamp_index(std::ptrdiff_t i, std::ptrdiff_t last) { return std::clamp<std::ptrdiff_t>(i, 0, last); }

// Rounds the weights to fixed point summing to exactly resample_weight_one; the rounding error goes
// to the largest weight.
void quantize(const std::vector<double>& w, std::vector<std::int16_t>& out) {
  double sum = 0;
  for (double v : w) sum += v;
  std::int32_t total = 0;
  std::size_t largest = 0;
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < w.size(); ++i) {
    const auto q = static_cast<std::int32_t>(std::lround(w[i] / sum * resample_weight_one));
    out.push_back(static_cast<std::int16_t>(q));
    total += q;
    if (w[i] > w[largest]) largest = i;
  }
  out[start + largest] = static_cast<std::int16_t>(out[start + largest] + (resample_weight_one - total));
}

// The weights of one axis. Paired: every span starts at an even source index and holds an even count
// (a zero weight pads it), so that the pass across can take source pixels two at a time.
resample_axis make_axis(std::size_t src, std::size_t dst, bool paired) {
  resample_axis axis;
  axis.spans.reserve(dst);
  const double scale = static_cast<double>(dst) / static_cast<double>(src);
  const double stretch = std::min(scale, 1.0);  // a shrinking axis widens the filter
  const double radius = 2.0 / stretch;
  const auto last_index = static_cast<std::ptrdiff_t>(src) - 1;
  std::vector<double> w;
  for (std::size_t o = 0; o < dst; ++o) {
    std::ptrdiff_t first = 0;
    w.clear();
    if (src == dst) {
      first = static_cast<std::ptrdiff_t>(o);
      w.push_back(1.0);
    } else {
      const double centre = (static_cast<double>(o) + 0.5) / scale - 0.5;
      // The source pixels strictly inside the filter's reach; those beyond an edge count as the edge pixel.
      const auto lo = static_cast<std::ptrdiff_t>(std::floor(centre - radius)) + 1;
      const auto hi = static_cast<std::ptrdiff_t>(std::ceil(centre + radius)) - 1;
      first = clamp_index(lo, last_index);
      w.assign(static_cast<std::size_t>(clamp_index(hi, last_index) - first + 1), 0.0);
      for (std::ptrdiff_t i = lo; i <= hi; ++i)
        w[static_cast<std::size_t>(clamp_index(i, last_index) - first)] +=
            picture_mitchell((static_cast<double>(i) - centre) * stretch);
    }
    if (paired && first % 2 != 0) {
      --first;
      w.insert(w.begin(), 0.0);
    }
    if (paired && w.size() % 2 != 0) w.push_back(0.0);
    resample_span span;
    span.first = static_cast<std::size_t>(first);
    span.count = w.size();
    span.weights = axis.weights.size();
    quantize(w, axis.weights);
    axis.max_count = std::max(axis.max_count, span.count);
    axis.spans.push_back(span);
  }
  if (paired) {
    axis.spread.resize(axis.weights.size() * 4);
    for (std::size_t i = 0; i + 1 < axis.weights.size(); i += 2)
      for (std::size_t k = 0; k < 4; ++k) {
        axis.spread[i * 4 + k * 2] = axis.weights[i];
        axis.spread[i * 4 + k * 2 + 1] = axis.weights[i + 1];
      }
  }
  return axis;
}

// The fastest passes this processor runs, chosen once.
const resample_passes& passes() {
  static const resample_passes chosen = [] {
    resample_passes p = resample_passes_basic();
    resample_passes_avx2(p);
    return p;
  }();
  return chosen;
}

// Sizes whose working memory could not even be counted in a size_t.
bool sizes_fit(std::size_t a, std::size_t b) {
  return a != 0 && b != 0 && a <= std::numeric_limits<std::size_t>::max() / 16 / b;
}

}  // namespace

double picture_mitchell(double x) {
  x = std::fabs(x);
  if (x < 1) return ((21 * x - 36) * x * x + 16) / 18;
  if (x < 2) return (((-7 * x + 36) * x - 60) * x + 32) / 18;
  return 0;
}

bool picture_resample_mitchell(const std::uint8_t* src, std::size_t src_width, std::size_t src_height,
                               std::uint8_t* dst, std::size_t dst_width, std::size_t dst_height) {
  if (src == nullptr || dst == nullptr || !sizes_fit(src_width, src_height) || !sizes_fit(dst_width, dst_height))
    return false;
  if (src_width == dst_width && src_height == dst_height) {
    std::memcpy(dst, src, src_width * src_height * 4);
    return true;
  }
  try {
    const resample_axis across = make_axis(src_width, dst_width, true);
    const resample_axis down = make_axis(src_height, dst_height, false);
    // Ring rows are whole pixel pairs wide, so the pass down can always take two pixels at once.
    const std::size_t mid_stride = (dst_width + 1) / 2 * 8;
    const std::size_t ring_rows = down.max_count;
    if (!sizes_fit(mid_stride, ring_rows)) return false;
    const std::size_t pair_row = (src_width + 1) / 2 * resample_pair_values;
    std::vector<std::int16_t> pairs(pair_row * 2, 0);
    std::vector<std::int16_t> ring(ring_rows * mid_stride, 0);
    std::vector<const std::int16_t*> rows;
    const resample_passes& pass = passes();
    std::size_t next = 0;  // the next source row to filter across
    for (std::size_t y = 0; y < dst_height; ++y) {
      const resample_span& span = down.spans[y];
      // Spans only move forward, so rows before this span's first are no longer needed.
      const std::size_t end = span.first + span.count;
      while (next < end) {
        const bool two = next + 1 < end;
        std::int16_t* pairs_b = two ? pairs.data() + pair_row : nullptr;
        pass.premultiply_row(src + next * src_width * 4, src_width, pairs.data());
        if (two) pass.premultiply_row(src + (next + 1) * src_width * 4, src_width, pairs_b);
        pass.filter_across(pairs.data(), pairs_b, across, ring.data() + (next % ring_rows) * mid_stride,
                           two ? ring.data() + ((next + 1) % ring_rows) * mid_stride : nullptr);
        next += two ? 2 : 1;
      }
      rows.clear();
      for (std::size_t t = 0; t < span.count; ++t)
        rows.push_back(ring.data() + ((span.first + t) % ring_rows) * mid_stride);
      pass.filter_down(rows, down.weights.data() + span.weights, dst_width, dst + y * dst_width * 4);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool picture_resample_nearest(const std::uint8_t* src, std::size_t src_width, std::size_t src_height,
                              std::uint8_t* dst, std::size_t dst_width, std::size_t dst_height) {
  if (src == nullptr || dst == nullptr || !sizes_fit(src_width, src_height) || !sizes_fit(dst_width, dst_height))
    return false;
  // The source pixel under the centre of target pixel o: floor((o + 1/2) * src / dst).
  auto under = [](std::size_t o, std::size_t src_n, std::size_t dst_n) {
    return static_cast<std::size_t>((2 * std::uint64_t{o} + 1) * src_n / (2 * std::uint64_t{dst_n}));
  };
  try {
    std::vector<std::size_t> column(dst_width);
    for (std::size_t x = 0; x < dst_width; ++x) column[x] = under(x, src_width, dst_width) * 4;
    for (std::size_t y = 0; y < dst_height; ++y) {
      const std::uint8_t* in = src + under(y, src_height, dst_height) * src_width * 4;
      std::uint8_t* out = dst + y * dst_width * 4;
      for (std::size_t x = 0; x < dst_width; ++x) std::memcpy(out + x * 4, in + column[x], 4);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}
