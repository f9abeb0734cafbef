#pragma once
// The launcher's fitting of a picture into a box (image_fit), so that the benchmark resizes to the
// size the launcher would.
#include <cmath>
#include <utility>

// The size that a w x h picture gets in a box of box_w x box_h.
inline std::pair<int, int> picture_fit_size(int w, int h, int box_w, int box_h) {
  // The longer side of the picture goes along the longer side of the box.
  if ((h > w && box_h < box_w) || (h < w && box_h > box_w)) std::swap(box_w, box_h);
  const float fw = static_cast<float>(box_w) / static_cast<float>(w);
  const float fh = static_cast<float>(box_h) / static_cast<float>(h);
  const auto rp = static_cast<int>(std::floor(10.0 * w / h));
  const auto rb = static_cast<int>(std::floor(10.0 * box_w / box_h));
  if (rp == rb) return {box_w, box_h};
  // Rounded to the nearest, halves to even (the default rounding mode).
  const float f = static_cast<float>(w) * fh <= static_cast<float>(box_w) ? fh : fw;
  return {static_cast<int>(std::nearbyint(static_cast<float>(w) * f)),
          static_cast<int>(std::nearbyint(static_cast<float>(h) * f))};
}
