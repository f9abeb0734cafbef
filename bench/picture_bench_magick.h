#pragma once
// ImageMagick, the yardstick for the resampler and the maker of the test pictures, started as a
// process in the benchmark's folder on one thread.
#include <filesystem>
#include <string>
#include <vector>

// The program to start: natively "convert" from the PATH; in the Windows build the one that
// QOR_BENCH_MAGICK names, else Debian's as Wine shows it (Z:\usr\bin\convert). Empty: none found.
std::string magick_program();

// Runs the program with args (file names relative to folder) and waits; true when it exited with 0.
bool magick_run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder);
