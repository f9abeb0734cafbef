#pragma once
// What the Windows benchmarks that time whole programs and screens share: a clock, the median and
// best of a set of times, and a Unix path as Wine's Windows path.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

inline double now_s() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / frequency;
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

inline std::wstring windows_path(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;  // the Unix root under Wine
  std::wstring wide(path.begin(), path.end());
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
}
