#pragma once
// Inside the Mitchell resampler: the fixed-point layout its passes share, and the passes, which come
// as plain loops, as SSE2 and as AVX2 code with the same integer sums, so with the same results.
#include <cstddef>
#include <cstdint>
#include <vector>

// Weights in 1/16384: the largest Mitchell weight folded at an edge stays below 2^15.
inline constexpr int resample_weight_bits = 14;
inline constexpr std::int32_t resample_weight_one = 1 << resample_weight_bits;

// Premultiplied colour c * a (alpha: 255 * a) is kept as (value + 2) >> 2, at most 16256: room in
// 16 bits for the filter's overshoot. After both passes a channel holds value * 4096.
inline constexpr int resample_value_shift = 2;

// The pass across works on pixel pairs: for pixels 2p and 2p+1 the eight values
// B0 B1 G0 G1 R0 R1 A0 A1, premultiplied.
inline constexpr std::size_t resample_pair_values = 8;

// One target pixel's source pixels (first, count) and where its weights start.
struct resample_span {
  std::size_t first = 0;
  std::size_t count = 0;
  std::size_t weights = 0;
};

struct resample_axis {
  std::vector<resample_span> spans;
  std::vector<std::int16_t> weights;  // each span's add up to resample_weight_one
  // Across: every span starts at an even pixel and holds an even count; spread holds each weight
  // pair four times over, as the vector multiply takes it.
  std::vector<std::int16_t> spread;
  std::size_t max_count = 0;
};

struct resample_passes {
  // A source row of B, G, R, A bytes into premultiplied pixel pairs.
  void (*premultiply_row)(const std::uint8_t* in, std::size_t width, std::int16_t* pairs);
  // One or two rows of pairs (b and mid_b may be nullptr) filtered across into rows of 4 values a pixel.
  void (*filter_across)(const std::int16_t* pairs_a, const std::int16_t* pairs_b, const resample_axis& axis,
                        std::int16_t* mid_a, std::int16_t* mid_b);
  // The rows of one target row, weighted, un-premultiplied into B, G, R, A bytes. Rows hold whole
  // pixel pairs (padded with zeros).
  void (*filter_down)(const std::vector<const std::int16_t*>& rows, const std::int16_t* weights, std::size_t width,
                      std::uint8_t* out);
};

// SSE2 where the compiler targets it, else plain loops.
resample_passes resample_passes_basic();
// AVX2 when this build has it and the processor runs it; false otherwise.
bool resample_passes_avx2(resample_passes& passes);

// Shared by all: pixels from..to of a row into pairs, and one target pixel's channel sums to bytes.
void resample_premultiply_pixels(const std::uint8_t* in, std::size_t from, std::size_t to, std::int16_t* pairs);
void resample_finish_pixel(const std::int32_t* sum, std::uint8_t* out);
