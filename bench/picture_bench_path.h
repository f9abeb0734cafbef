#pragma once
// The launcher's way with an entry picture: load the file, then fit it into its box with the smooth
// resize. In the Windows build through rt_image_load and rt_image_resize (a JPEG, having no alpha,
// goes through the system's halftone stretching); natively through the portable reader and the
// Mitchell resampler, which is what 32-bit pictures get on Windows.
#include <filesystem>
#include <string>

struct fitted {
  int width = 0;
  int height = 0;
};

// false when the picture cannot be loaded or resized.
bool picture_path_load(const std::filesystem::path& file);
bool picture_path_load_and_fit(const std::filesystem::path& file, int box_width, int box_height, fitted& size);
std::string picture_path_name();
