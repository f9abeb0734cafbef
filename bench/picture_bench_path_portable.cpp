#include <fstream>
#include <iterator>
#include <vector>

#include "picture.h"
#include "picture_bench_fit.h"
#include "picture_bench_path.h"
#include "picture_resample.h"

namespace {

bool load(const std::filesystem::path& file, picture& p) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return in.good() || in.eof() ? picture_decode(bytes.data(), bytes.size(), p) : false;
}

}  // namespace

bool picture_path_load(const std::filesystem::path& file) {
  picture p;
  return load(file, p);
}

bool picture_path_load_and_fit(const std::filesystem::path& file, int box_width, int box_height, fitted& size) {
  picture p;
  if (!load(file, p) || p.frames.empty()) return false;
  const auto [w, h] = picture_fit_size(p.width, p.height, box_width, box_height);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (!picture_resample_mitchell(p.frames[0].pixels.data(), p.width, p.height, out.data(), static_cast<std::size_t>(w),
                                 static_cast<std::size_t>(h)))
    return false;
  size = {w, h};
  return true;
}

std::string picture_path_name() { return "file read + picture_decode + Mitchell resample"; }
