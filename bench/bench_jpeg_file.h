#pragma once
// JPEG files for the benchmarks, written with libjpeg: a made-up photo of the given size, with soft
// shapes and fine grain, so that it compresses and decodes about as a camera picture does.
#include <cstdint>
#include <filesystem>

// false when libjpeg refuses or the file cannot be written.
bool jpeg_photo_write(const std::filesystem::path& file, int width, int height, int quality, std::uint32_t seed);
