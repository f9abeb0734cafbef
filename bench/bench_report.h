#pragma once
// The benchmark's table: one row per case, the time of each reader and the ratios to ours.
#include <string>

#include "bench_timer.h"

struct report_row {
  std::string name;
  bench_timing ours;
  bench_timing walk;     // calls == 0: not measured
  bench_timing profile;  // calls == 0: not measured
  std::string note;      // printed under the row when not empty
};

void report_header(bool with_profile);
void report_print(const report_row& row, bool with_profile);
// "12.3 ms" and the like.
std::string report_time(double seconds);
