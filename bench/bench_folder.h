#pragma once
// A fresh temporary folder for one benchmark run, removed at the end.
#include <filesystem>
#include <random>
#include <string>

struct bench_folder {
  std::filesystem::path path;
  explicit bench_folder(const std::string& prefix) {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~bench_folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  bench_folder(const bench_folder&) = delete;
  bench_folder& operator=(const bench_folder&) = delete;
};
