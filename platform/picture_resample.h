#pragma once
// Resizing decoded pixels: B, G, R, A bytes with straight alpha, rows top-down without padding (the
// layout of picture_frame and of a 32-bit top-down DIB section). Portable.
#include <cstddef>
#include <cstdint>

// The Mitchell-Netravali cubic with B = C = 1/3 at distance x; 0 from |x| = 2 on.
double picture_mitchell(double x);

// Resamples src (src_width x src_height) into dst (dst_width x dst_height) with the Mitchell cubic,
// one axis after the other. Colours are weighted by their alpha while they are filtered, so
// transparent pixels lend no colour to their neighbours and edges get no dark fringe. When an axis
// shrinks, the filter widens with it (radius 2 target pixels); beyond the edges the edge pixel
// repeats. An axis whose size stays is copied as it is, not filtered. src and dst must not overlap.
// False when a size is 0 or the working memory cannot be had.
bool picture_resample_mitchell(const std::uint8_t* src, std::size_t src_width, std::size_t src_height,
                               std::uint8_t* dst, std::size_t dst_width, std::size_t dst_height);

// Stretches without smoothing: each target pixel is the source pixel under its centre.
bool picture_resample_nearest(const std::uint8_t* src, std::size_t src_width, std::size_t src_height,
                              std::uint8_t* dst, std::size_t dst_width, std::size_t dst_height);
