#include "bench_goals.h"

#include <cstdio>

#include "bench_report.h"

void print_goal_rows(const std::vector<goal_row>& rows) {
  std::printf("\n%-58s %11s  %-36s %11s %8s %8s  %s\n", "case", "ours", "reference", "time", "ratio", "goal", "met");
  for (const goal_row& r : rows) {
    char ratio[16] = "";
    if (r.ratio > 0) std::snprintf(ratio, sizeof ratio, "%.2fx", r.ratio);
    std::printf("%-58s %11s  %-36s %11s %8s %8s  %s\n", r.name.c_str(), report_time(r.ours_s).c_str(),
                r.reference.c_str(), r.reference_s > 0 ? report_time(r.reference_s).c_str() : "", ratio, r.goal.c_str(),
                r.goal.empty() ? "" : (r.met ? "yes" : "NO"));
  }
}
