// The resampler's passes as SSE2 code (every x86-64 processor has it) or, elsewhere, plain loops. The
// SSE2 multiply takes two weights of a pixel pair, or of a row pair, at once.
#include <algorithm>
#include <cstring>
#include <limits>

#include "picture_resample_passes.h"

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(QOR_RESAMPLE_PLAIN)
#include <emmintrin.h>
#define QOR_RESAMPLE_SSE2 1
#endif

namespace {

constexpr std::int64_t alpha_unit = 255 * 4096;  // a channel sum for alpha 1 of 255

std::int16_t premultiplied(unsigned value, unsigned alpha) {
  return static_cast<std::int16_t>((value * alpha + 2) >> resample_value_shift);
}

#ifdef QOR_RESAMPLE_SSE2

// One pixel pair, widened: B0 B1 G0 G1 R0 R1 A0 A1. The alpha lanes are multiplied as if their
// colour were 255.
__m128i premultiply_pair(__m128i pair) {
  const __m128i alpha = _mm_shuffle_epi32(pair, 0xFF);
  const __m128i colour = _mm_or_si128(pair, _mm_set_epi16(255, 255, 0, 0, 0, 0, 0, 0));
  const __m128i v = _mm_mullo_epi16(colour, alpha);
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(2)), resample_value_shift);
}

void premultiply_row(const std::uint8_t* in, std::size_t width, std::int16_t* pairs) {
  const __m128i zero = _mm_setzero_si128();
  std::size_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 4));
    // Bytes of pixels 0 and 1, then of 2 and 3, side by side per channel.
    const __m128i next = _mm_srli_si128(four, 4);
    const __m128i paired = _mm_unpacklo_epi64(_mm_unpacklo_epi8(four, next), _mm_unpackhi_epi8(four, next));
    auto* out = reinterpret_cast<__m128i*>(pairs + (x / 2) * resample_pair_values);
    _mm_storeu_si128(out, premultiply_pair(_mm_unpacklo_epi8(paired, zero)));
    _mm_storeu_si128(out + 1, premultiply_pair(_mm_unpackhi_epi8(paired, zero)));
  }
  resample_premultiply_pixels(in, x, width, pairs);
}

// Two source rows at once, so that each weight pair is loaded once for both.
void filter_across(const std::int16_t* pairs_a, const std::int16_t* pairs_b, const resample_axis& axis,
                   std::int16_t* mid_a, std::int16_t* mid_b) {
  const __m128i round = _mm_set1_epi32(resample_weight_one / 2);
  const std::int16_t* second = pairs_b != nullptr ? pairs_b : pairs_a;
  for (std::size_t o = 0; o < axis.spans.size(); ++o) {
    const resample_span& span = axis.spans[o];
    const auto* a = reinterpret_cast<const __m128i*>(pairs_a + (span.first / 2) * resample_pair_values);
    const auto* b = reinterpret_cast<const __m128i*>(second + (span.first / 2) * resample_pair_values);
    const auto* w = reinterpret_cast<const __m128i*>(axis.spread.data() + span.weights * 4);
    __m128i sum_a = _mm_setzero_si128();
    __m128i sum_b = _mm_setzero_si128();
    for (std::size_t j = 0; j < span.count / 2; ++j) {
      const __m128i weights = _mm_loadu_si128(w + j);
      sum_a = _mm_add_epi32(sum_a, _mm_madd_epi16(_mm_loadu_si128(a + j), weights));
      sum_b = _mm_add_epi32(sum_b, _mm_madd_epi16(_mm_loadu_si128(b + j), weights));
    }
    sum_a = _mm_srai_epi32(_mm_add_epi32(sum_a, round), resample_weight_bits);
    sum_b = _mm_srai_epi32(_mm_add_epi32(sum_b, round), resample_weight_bits);
    const __m128i packed = _mm_packs_epi32(sum_a, sum_b);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(mid_a + o * 4), packed);
    if (mid_b != nullptr) _mm_storel_epi64(reinterpret_cast<__m128i*>(mid_b + o * 4), _mm_srli_si128(packed, 8));
  }
}

// Two target pixels (eight values from the same column of the rows) at a time.
void filter_down(const std::vector<const std::int16_t*>& rows, const std::int16_t* w, std::size_t width,
                 std::uint8_t* out) {
  const std::size_t n = rows.size();
  alignas(16) std::int32_t sums[8];
  for (std::size_t x = 0; x < width; x += 2) {
    const std::size_t i = x * 4;
    __m128i lo = _mm_setzero_si128();
    __m128i hi = _mm_setzero_si128();
    for (std::size_t t = 0; t < n; t += 2) {
      const bool pair = t + 1 < n;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + i));
      const __m128i b = pair ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t + 1] + i)) : _mm_setzero_si128();
      const auto w0 = static_cast<std::uint16_t>(w[t]);
      const auto w1 = static_cast<std::uint16_t>(pair ? w[t + 1] : 0);
      const __m128i weights = _mm_set1_epi32(static_cast<int>((std::uint32_t{w1} << 16) | w0));
      lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights));
      hi = _mm_add_epi32(hi, _mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights));
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(sums + 4), hi);
    resample_finish_pixel(sums, out + x * 4);
    if (x + 1 < width) resample_finish_pixel(sums + 4, out + x * 4 + 4);
  }
}

#else

void premultiply_row(const std::uint8_t* in, std::size_t width, std::int16_t* pairs) {
  resample_premultiply_pixels(in, 0, width, pairs);
}

// Saturating, as the SSE2 pack is.
std::int16_t to_int16(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

void filter_row(const std::int16_t* pairs, const resample_axis& axis, std::int16_t* mid) {
  for (std::size_t o = 0; o < axis.spans.size(); ++o) {
    const resample_span& span = axis.spans[o];
    const std::int16_t* px = pairs + (span.first / 2) * resample_pair_values;
    const std::int16_t* w = axis.weights.data() + span.weights;
    std::int32_t sum[4] = {0, 0, 0, 0};
    for (std::size_t j = 0; j < span.count / 2; ++j, px += resample_pair_values)
      for (std::size_t c = 0; c < 4; ++c) sum[c] += px[c * 2] * w[j * 2] + px[c * 2 + 1] * w[j * 2 + 1];
    for (std::size_t c = 0; c < 4; ++c)
      mid[o * 4 + c] = to_int16((sum[c] + resample_weight_one / 2) >> resample_weight_bits);
  }
}

void filter_across(const std::int16_t* pairs_a, const std::int16_t* pairs_b, const resample_axis& axis,
                   std::int16_t* mid_a, std::int16_t* mid_b) {
  filter_row(pairs_a, axis, mid_a);
  if (pairs_b != nullptr) filter_row(pairs_b, axis, mid_b);
}

void filter_down(const std::vector<const std::int16_t*>& rows, const std::int16_t* w, std::size_t width,
                 std::uint8_t* out) {
  for (std::size_t x = 0; x < width; ++x) {
    std::int32_t sum[4] = {0, 0, 0, 0};
    for (std::size_t t = 0; t < rows.size(); ++t)
      for (std::size_t c = 0; c < 4; ++c) sum[c] += rows[t][x * 4 + c] * w[t];
    resample_finish_pixel(sum, out + x * 4);
  }
}

#endif

}  // namespace

void resample_premultiply_pixels(const std::uint8_t* in, std::size_t from, std::size_t to, std::int16_t* pairs) {
  for (std::size_t x = from; x < to; ++x) {
    const std::uint8_t* px = in + x * 4;
    std::int16_t* out = pairs + (x / 2) * resample_pair_values + (x % 2);
    for (std::size_t c = 0; c < 3; ++c) out[c * 2] = premultiplied(px[c], px[3]);
    out[6] = premultiplied(255, px[3]);
  }
}

void resample_finish_pixel(const std::int32_t* sum, std::uint8_t* out) {
  const std::int64_t alpha_sum = sum[3];
  if (alpha_sum <= 0) {
    std::memset(out, 0, 4);
    return;
  }
  for (std::size_t c = 0; c < 3; ++c) {
    const std::int64_t colour = sum[c];
    out[c] = colour <= 0 ? 0
                         : static_cast<std::uint8_t>(
                               std::min<std::int64_t>((colour * 255 * 2 + alpha_sum) / (alpha_sum * 2), 255));
  }
  out[3] = static_cast<std::uint8_t>(std::min<std::int64_t>((alpha_sum + alpha_unit / 2) / alpha_unit, 255));
}

resample_passes resample_passes_basic() { return {premultiply_row, filter_across, filter_down}; }
