#include "image_fit.h"

#include "image_fit_size.h"
#include "images.h"

int image_fit(int image, int box_width, int box_height) {
  const int width = rt_image_width(image);
  const int height = rt_image_height(image);
  if (width <= 0 || height <= 0) return 0;
  const fit_size size = image_fit_size(width, height, box_width, box_height);
  rt_image_resize(image, size.width, size.height, rt_image_smooth);
  return 0;
}
