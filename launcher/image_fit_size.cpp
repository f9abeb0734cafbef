#include "image_fit_size.h"

#include <cmath>
#include <utility>

namespace {

// Nearest integer, halves to the even neighbour; at least 1, since a picture of no pixels cannot be
// made and a failed resize would keep the picture at its full size.
int round_side(double value) {
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < 1.0) return 1;
  if (whole > 2147483647.0) return 2147483647;
  return static_cast<int>(whole);
}

}  // namespace

fit_size image_fit_size(int width, int height, int box_width, int box_height) {
  if (width <= 0 || height <= 0 || box_width <= 0 || box_height <= 0) return {width, height};
  const bool picture_upright = height > width;
  const bool picture_lying = height < width;
  if ((picture_upright && box_height < box_width) || (picture_lying && box_height > box_width))
    std::swap(box_width, box_height);

  // The factors are single precision; each product is then rounded once.
  const float fw = static_cast<float>(box_width) / static_cast<float>(width);
  const float fh = static_cast<float>(box_height) / static_cast<float>(height);
  const double picture_class = std::floor(10.0 * width / height);
  const double box_class = std::floor(10.0 * box_width / box_height);

  if (picture_class == box_class) return {box_width, box_height};
  const double by_height = static_cast<double>(width) * static_cast<double>(fh);
  if (!(by_height > box_width)) return {round_side(by_height), round_side(static_cast<double>(height) * fh)};
  return {round_side(static_cast<double>(width) * fw), round_side(static_cast<double>(height) * fw)};
}
