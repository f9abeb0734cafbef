#include "image_fit.h"

#include "image_fit_size.h"
#include "images.h"

namespace {

struct fit_box {
  int width, height;
};

void fitted_size(const void* box, int width, int height, int& shown_width, int& shown_height) {
  const auto& b = *static_cast<const fit_box*>(box);
  const fit_size size = image_fit_size(width, height, b.width, b.height);
  shown_width = size.width;
  shown_height = size.height;
}

}  // namespace

int image_fit(int image, int box_width, int box_height) {
  const int width = rt_image_width(image);
  const int height = rt_image_height(image);
  if (width <= 0 || height <= 0) return 0;
  const fit_size size = image_fit_size(width, height, box_width, box_height);
  rt_image_resize(image, size.width, size.height, rt_image_smooth);
  return 0;
}

std::intptr_t image_load_for_fit(int image, const std::u16string& path, int box_width, int box_height) {
  const fit_box box{box_width, box_height};
  return rt_image_load_for_size(image, path, {fitted_size, &box});
}
