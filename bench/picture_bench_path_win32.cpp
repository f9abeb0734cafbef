#include "images.h"
#include "picture_bench_fit.h"
#include "picture_bench_path.h"

namespace {

constexpr int bench_picture = 15;  // the launcher's entry picture

}  // namespace

bool picture_path_load(const std::filesystem::path& file) {
  return rt_image_load(bench_picture, file.u16string()) != 0;
}

bool picture_path_load_and_fit(const std::filesystem::path& file, int box_width, int box_height, fitted& size) {
  if (rt_image_load(bench_picture, file.u16string()) == 0) return false;
  const auto [w, h] = picture_fit_size(rt_image_width(bench_picture), rt_image_height(bench_picture), box_width, box_height);
  if (rt_image_resize(bench_picture, w, h, rt_image_smooth) == 0) return false;
  size = {w, h};
  return true;
}

std::string picture_path_name() { return "rt_image_load + rt_image_resize (halftone for 24 bits)"; }
