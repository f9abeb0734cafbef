#include "bench_report.h"

#include <cstdio>

namespace {

constexpr int name_width = 44;

std::string cell(const bench_timing& t) {
  if (t.calls == 0) return "-";
  if (t.calls == 1) return report_time(t.median_s);  // a single figure has no best apart from it
  return report_time(t.median_s) + " [" + report_time(t.best_s) + "]";
}

std::string ratio(const bench_timing& other, const bench_timing& ours) {
  if (other.calls == 0 || ours.calls == 0 || ours.median_s <= 0) return "-";
  char text[32];
  const double r = other.median_s / ours.median_s;
  std::snprintf(text, sizeof text, r < 10 ? "%.2fx" : "%.1fx", r);
  return text;
}

}  // namespace

std::string report_time(double seconds) {
  char text[32];
  if (seconds >= 1) std::snprintf(text, sizeof text, "%.2f s", seconds);
  else if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  else std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
  return text;
}

void report_header(bool with_profile) {
  std::printf("%-*s %-22s %-22s", name_width, "case (median per call [best])", "ours", "line walk");
  if (with_profile) std::printf(" %-22s", "profile API");
  std::printf(" %10s", "walk/ours");
  if (with_profile) std::printf(" %12s", "profile/ours");
  std::printf("\n");
}

void report_print(const report_row& row, bool with_profile) {
  std::printf("%-*s %-22s %-22s", name_width, row.name.c_str(), cell(row.ours).c_str(), cell(row.walk).c_str());
  if (with_profile) std::printf(" %-22s", cell(row.profile).c_str());
  std::printf(" %10s", ratio(row.walk, row.ours).c_str());
  if (with_profile) std::printf(" %12s", ratio(row.profile, row.ours).c_str());
  std::printf("\n");
  if (!row.note.empty()) std::printf("    %s\n", row.note.c_str());
}
