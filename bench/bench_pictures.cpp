// bench_pictures: the picture layer against the libraries' own decodes and ImageMagick, measured side
// by side in one run. Goals: (a) a 12-megapixel JPEG photo loaded and fitted into 212 x 180 as the
// launcher does, within 1.25 x libjpeg's bare decode of it; (b) the Mitchell resampler at least 2 x
// as fast as ImageMagick's (one thread) on a 4000 x 3000 picture with alpha; (c) the PNG and TIFF
// readers within 1.1 x the bare library decode. The pictures are made with ImageMagick in a
// temporary folder. Exits 0 unless they cannot be made or read: it is no test.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "bench_goals.h"
#include "bench_timer.h"
#include "picture.h"
#include "picture_bench_bare.h"
#include "picture_bench_magick.h"
#include "picture_bench_path.h"
#include "picture_resample.h"

namespace fs = std::filesystem;

namespace {

constexpr double goal_path_vs_decode = 1.25;  // at most
constexpr double goal_resample_vs_magick = 2;  // at least
constexpr double goal_reader_vs_bare = 1.1;   // at most

constexpr int box_width = 212, box_height = 180;
constexpr int photo_width = 4000, photo_height = 3000;
constexpr int resample_width = 212, resample_height = 159;  // the photo fitted into the box


std::vector<std::uint8_t> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// B, G, R, A pixels as a PAM file, which ImageMagick reads with no decoding to speak of.
void write_pam(const fs::path& file, const picture_bytes& bgra, int width, int height) {
  std::ofstream out(file, std::ios::binary);
  out << "P7\nWIDTH " << width << "\nHEIGHT " << height << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  std::vector<std::uint8_t> rgba(bgra.size());
  for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
    rgba[i] = bgra[i + 2];
    rgba[i + 1] = bgra[i + 1];
    rgba[i + 2] = bgra[i];
    rgba[i + 3] = bgra[i + 3];
  }
  out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
}

// The R, G, B, A bytes of a PAM file of the given size; empty when it is not one.
std::vector<std::uint8_t> read_pam(const fs::path& file, int width, int height) {
  const std::vector<std::uint8_t> bytes = read_file(file);
  const std::string end = "ENDHDR\n";
  const auto at = std::search(bytes.begin(), bytes.end(), end.begin(), end.end());
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (at == bytes.end() || static_cast<std::size_t>(bytes.end() - (at + 7)) != size) return {};
  return {at + 7, bytes.end()};
}

bool make_pictures(const std::string& magick, const fs::path& folder) {
  const std::string size = std::to_string(photo_width) + "x" + std::to_string(photo_height);
  const std::vector<std::vector<std::string>> commands = {
      {"-seed", "7", "-size", size, "plasma:", "-quality", "90", "photo.jpg"},
      // 4 megapixels: alpha from a radial gradient (opaque in the middle, clear at the corners).
      {"photo.jpg", "-resize", "2000x2000!", "(", "-size", "2000x2000", "radial-gradient:", ")", "-alpha", "off",
       "-compose", "CopyOpacity", "-composite", "-depth", "8", "PNG32:alpha.png"},
      {"photo.jpg", "-resize", "2000x2000!", "-depth", "8", "-compress", "none", "rgb.tif"},
      {"alpha.png", "-compress", "lzw", "rgba_lzw.tif"},
  };
  for (const auto& c : commands) {
    std::vector<std::string> args = {"-limit", "thread", "1"};
    args.insert(args.end(), c.begin(), c.end());
    if (!magick_run(magick, args, folder)) {
      std::fprintf(stderr, "ImageMagick failed to make %s\n", c.back().c_str());
      return false;
    }
  }
  return true;
}

// (a): the whole path against libjpeg's decode of the same file (file reading in both).
void photo_path(const fs::path& photo, std::vector<goal_row>& rows) {
  fitted size;
  if (!picture_path_load_and_fit(photo, box_width, box_height, size)) {
    std::printf("(a) the photo could not be loaded and fitted\n");
    return;
  }
  const bench_limits limits{1.0, 5, 0};
  const auto [path, decode] = bench_time_pair(
      [&] {
        fitted s;
        bench_sink = bench_sink + (picture_path_load_and_fit(photo, box_width, box_height, s) ? 1u : 0u);
      },
      [&] {
        bare_pixels p;
        bench_sink = bench_sink + (bare_jpeg(read_file(photo), false, p) ? 1u : 0u);
      },
      limits);
  goal_row r;
  r.name = "(a) JPEG 4000x3000 load + fit " + std::to_string(box_width) + "x" + std::to_string(box_height) + " (to " +
           std::to_string(size.width) + "x" + std::to_string(size.height) + ")";
  r.ours_s = path.median_s;
  r.reference = "libjpeg decode, RGB rows";
  r.reference_s = decode.median_s;
  r.ratio = path.median_s / decode.median_s;
  r.goal = "<= 1.25x";
  r.met = r.ratio <= goal_path_vs_decode;
  rows.push_back(r);

  // Where the time goes: the load alone, against libjpeg asked for the reader's B, G, R, A.
  const auto [load, decode_bgra] = bench_time_pair(
      [&] { bench_sink = bench_sink + (picture_path_load(photo) ? 1u : 0u); },
      [&] {
        bare_pixels p;
        bench_sink = bench_sink + (bare_jpeg(read_file(photo), true, p) ? 1u : 0u);
      },
      limits);
  rows.push_back({"    of which the load alone", load.median_s, "libjpeg decode, B, G, R, A rows", decode_bgra.median_s,
                  load.median_s / decode_bgra.median_s, "", false});
  rows.push_back({"    and the fit (path - load)", path.median_s - load.median_s, "", 0, 0, "", false});
}

// (b): our resampler against ImageMagick's resize, taken as its run with the resize less its run
// without (both read the same PAM file and write nothing).
void resample_against_magick(const std::string& magick, const fs::path& folder, const fs::path& photo,
                             std::vector<goal_row>& rows) {
  const std::vector<std::uint8_t> bytes = read_file(photo);
  picture p;
  if (!picture_decode(bytes.data(), bytes.size(), p)) {
    std::printf("(b) the photo could not be decoded\n");
    return;
  }
  picture_bytes& pixels = p.frames[0].pixels;
  for (int y = 0; y < photo_height; ++y)
    for (int x = 0; x < photo_width; ++x) {
      const double dx = (x - photo_width / 2.0) / (photo_width / 2.0), dy = (y - photo_height / 2.0) / (photo_height / 2.0);
      const double a = std::clamp(1.2 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
      pixels[(static_cast<std::size_t>(y) * photo_width + static_cast<std::size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(a * 255));
    }
  write_pam(folder / "alpha.pam", pixels, photo_width, photo_height);

  std::vector<std::uint8_t> out(std::size_t{resample_width} * resample_height * 4);
  const bench_timing ours = bench_time(
      [&] {
        bench_sink = bench_sink + (picture_resample_mitchell(pixels.data(), photo_width, photo_height, out.data(),
                                                              resample_width, resample_height)
                                       ? 1u
                                       : 0u);
      },
      {1.0, 5, 0});

  const std::string target = std::to_string(resample_width) + "x" + std::to_string(resample_height) + "!";
  const std::vector<std::string> read_only = {"-limit", "thread", "1", "alpha.pam", "null:"};
  const std::vector<std::string> resize = {"-limit", "thread", "1", "alpha.pam", "-filter", "Mitchell", "-resize", target, "null:"};
  bool ran = true;
  const auto [magick_read, magick_resize] = bench_time_pair(
      [&] { ran = magick_run(magick, read_only, folder) && ran; }, [&] { ran = magick_run(magick, resize, folder) && ran; },
      {3.0, 5, 9});
  if (!ran) {
    std::printf("(b) ImageMagick failed\n");
    return;
  }
  const double magick_s = magick_resize.median_s - magick_read.median_s;
  goal_row r;
  r.name = "(b) Mitchell 4000x3000 with alpha to " + target.substr(0, target.size() - 1);
  r.ours_s = ours.median_s;
  r.reference = "convert -filter Mitchell -resize";
  r.reference_s = magick_s;
  r.ratio = magick_s / ours.median_s;
  r.goal = ">= 2x";
  r.met = r.ratio >= goal_resample_vs_magick;
  rows.push_back(r);
  rows.push_back({"    convert with the resize, against convert without", magick_resize.median_s, "convert alpha.pam null:",
                  magick_read.median_s, 0, "", false});

  // The same filter? ImageMagick's result beside ours.
  std::vector<std::string> keep = resize;
  keep.back() = "magick.pam";
  const std::vector<std::uint8_t> theirs =
      magick_run(magick, keep, folder) ? read_pam(folder / "magick.pam", resample_width, resample_height)
                                       : std::vector<std::uint8_t>();
  if (theirs.empty()) return;
  int worst_alpha = 0, worst_colour = 0;
  double sum = 0;
  std::size_t counted = 0;
  for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
    worst_alpha = std::max(worst_alpha, std::abs(out[i + 3] - theirs[i + 3]));
    if (theirs[i + 3] < 32) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      const int d = std::abs(out[i + c] - theirs[i + 2 - c]);
      worst_colour = std::max(worst_colour, d);
      sum += d;
      ++counted;
    }
  }
  std::printf("(b) ours against ImageMagick's pixels: alpha differs by at most %d, colour by at most %d (mean %.3f)\n",
              worst_alpha, worst_colour, counted != 0 ? sum / static_cast<double>(counted) : 0.0);
}

// (c): the readers against the bare library decodes, from memory.
void readers_against_libraries(const fs::path& folder, std::vector<goal_row>& rows) {
  struct reader_case {
    const char* name;
    const char* file;
    bool (*bare)(const std::vector<std::uint8_t>&, bare_pixels&);
    const char* reference;
  };
  const reader_case cases[] = {
      {"(c) PNG 2000x2000 with alpha", "alpha.png", bare_png, "libpng into R, G, B, A rows"},
      {"(c) TIFF 2000x2000 RGB, uncompressed", "rgb.tif", bare_tiff, "TIFFReadRGBAImage"},
      {"(c) TIFF 2000x2000 RGB with alpha, LZW", "rgba_lzw.tif", bare_tiff, "TIFFReadRGBAImage"},
  };
  for (const reader_case& c : cases) {
    const std::vector<std::uint8_t> bytes = read_file(folder / c.file);
    picture check;
    bare_pixels bare_check;
    if (!picture_decode(bytes.data(), bytes.size(), check) || !c.bare(bytes, bare_check)) {
      std::printf("%s: not decoded\n", c.name);
      continue;
    }
    const auto [ours, bare] = bench_time_pair(
        [&] {
          picture p;
          bench_sink = bench_sink + (picture_decode(bytes.data(), bytes.size(), p) ? 1u : 0u);
        },
        [&] {
          bare_pixels p;
          bench_sink = bench_sink + (c.bare(bytes, p) ? 1u : 0u);
        },
        {1.0, 5, 0});
    rows.push_back({c.name, ours.median_s, c.reference, bare.median_s, ours.median_s / bare.median_s, "<= 1.1x",
                    ours.median_s / bare.median_s <= goal_reader_vs_bare});
  }
}

}  // namespace

int main() {
  picture_register_start_up_readers();
  const std::string magick = magick_program();
  if (magick.empty()) {
    std::fprintf(stderr, "ImageMagick's convert was not found (set QOR_BENCH_MAGICK in the Windows build)\n");
    return 1;
  }
  bench_folder folder("qor-bench-pictures-");
  std::printf("bench_pictures: pictures made with %s in %s\n", magick.c_str(), folder.path.string().c_str());
  if (!make_pictures(magick, folder.path)) return 1;
  std::printf("our path: %s\n", picture_path_name().c_str());

  std::vector<goal_row> rows;
  photo_path(folder.path / "photo.jpg", rows);
  resample_against_magick(magick, folder.path, folder.path / "photo.jpg", rows);
  readers_against_libraries(folder.path, rows);
  print_goal_rows(rows);
  std::printf("\nTimes are medians per call, each pair of cases timed in alternation. (a) and (c) ratios are ours\n"
              "over the reference, (b) ImageMagick's resize over ours. ImageMagick's resize is its run with\n"
              "-resize less its run without, both reading the same PAM file and writing nothing (null:), each\n"
              "with -limit thread 1 and MAGICK_THREAD_LIMIT=1.\n");
  return 0;
}
