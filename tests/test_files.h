#pragma once
// Small fixtures for tests that touch real files: a fresh folder per test, whole-file bytes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

struct temp_folder {
  std::filesystem::path path;
  temp_folder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("qor-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~temp_folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path / name; }
  // Names of everything in the folder, for "nothing was left behind" checks.
  std::size_t entry_count() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
  }
};

inline std::u16string u16(const std::filesystem::path& p) { return p.u16string(); }

inline void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
