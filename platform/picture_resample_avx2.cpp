// The two heavy passes of the resampler in AVX2: eight source pixels, or two pixel pairs of weights,
// per instruction. Built with -mavx2 on x86-64 and used only where the processor has it; the pass
// down stays the SSE2 one, since it works on the few target rows only.
#include "picture_resample_passes.h"

#if defined(__AVX2__) && !defined(QOR_RESAMPLE_PLAIN) && !defined(QOR_RESAMPLE_NO_AVX2)
#include <immintrin.h>

namespace {

// Kept inline: a 256-bit value passed on the Windows stack would need an alignment that the
// Windows x64 convention does not give.
[[gnu::always_inline]] inline __m256i premultiply_pairs(__m256i two_pairs) {
  const __m256i alpha = _mm256_shuffle_epi32(two_pairs, 0xFF);
  const __m256i colour =
      _mm256_or_si256(two_pairs, _mm256_set_epi16(255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0));
  const __m256i v = _mm256_mullo_epi16(colour, alpha);
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(2)), resample_value_shift);
}

void premultiply_row(const std::uint8_t* in, std::size_t width, std::int16_t* pairs) {
  const __m256i zero = _mm256_setzero_si256();
  std::size_t x = 0;
  for (; x + 8 <= width; x += 8) {
    // Each 128-bit half as in the SSE2 pass: pixels 0-3 and 4-7 paired per channel.
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x * 4));
    const __m256i next = _mm256_srli_si256(eight, 4);
    const __m256i paired = _mm256_unpacklo_epi64(_mm256_unpacklo_epi8(eight, next), _mm256_unpackhi_epi8(eight, next));
    const __m256i first = premultiply_pairs(_mm256_unpacklo_epi8(paired, zero));  // pairs 0 and 2
    const __m256i second = premultiply_pairs(_mm256_unpackhi_epi8(paired, zero));  // pairs 1 and 3
    auto* out = reinterpret_cast<__m256i*>(pairs + (x / 2) * resample_pair_values);
    _mm256_storeu_si256(out, _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(first, second, 0x31));
  }
  resample_premultiply_pixels(in, x, width, pairs);
}

void filter_across(const std::int16_t* pairs_a, const std::int16_t* pairs_b, const resample_axis& axis,
                   std::int16_t* mid_a, std::int16_t* mid_b) {
  const __m128i round = _mm_set1_epi32(resample_weight_one / 2);
  const std::int16_t* second = pairs_b != nullptr ? pairs_b : pairs_a;
  for (std::size_t o = 0; o < axis.spans.size(); ++o) {
    const resample_span& span = axis.spans[o];
    const std::int16_t* a = pairs_a + (span.first / 2) * resample_pair_values;
    const std::int16_t* b = second + (span.first / 2) * resample_pair_values;
    const std::int16_t* w = axis.spread.data() + span.weights * 4;
    const std::size_t n = span.count / 2;
    __m256i wide_a = _mm256_setzero_si256();
    __m256i wide_b = _mm256_setzero_si256();
    std::size_t j = 0;
    for (; j + 2 <= n; j += 2) {
      const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + j * 8));
      wide_a = _mm256_add_epi32(wide_a, _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + j * 8)), weights));
      wide_b = _mm256_add_epi32(wide_b, _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + j * 8)), weights));
    }
    __m128i sum_a = _mm_add_epi32(_mm256_castsi256_si128(wide_a), _mm256_extracti128_si256(wide_a, 1));
    __m128i sum_b = _mm_add_epi32(_mm256_castsi256_si128(wide_b), _mm256_extracti128_si256(wide_b, 1));
    if (j < n) {
      const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + j * 8));
      sum_a = _mm_add_epi32(sum_a, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j * 8)), weights));
      sum_b = _mm_add_epi32(sum_b, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + j * 8)), weights));
    }
    sum_a = _mm_srai_epi32(_mm_add_epi32(sum_a, round), resample_weight_bits);
    sum_b = _mm_srai_epi32(_mm_add_epi32(sum_b, round), resample_weight_bits);
    const __m128i packed = _mm_packs_epi32(sum_a, sum_b);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(mid_a + o * 4), packed);
    if (mid_b != nullptr) _mm_storel_epi64(reinterpret_cast<__m128i*>(mid_b + o * 4), _mm_srli_si128(packed, 8));
  }
}

}  // namespace

bool resample_passes_avx2(resample_passes& passes) {
  if (!__builtin_cpu_supports("avx2")) return false;
  passes.premultiply_row = premultiply_row;
  passes.filter_across = filter_across;
  return true;
}

#else

bool resample_passes_avx2(resample_passes&) { return false; }

#endif
