#pragma once
// The table of the benchmarks that hold a case against one reference and a goal: one row per case,
// with its time, the reference's, their ratio and whether the goal is met. Rows without a goal
// explain where the time of the row above goes.
#include <string>
#include <vector>

struct goal_row {
  std::string name;
  double ours_s = 0;
  std::string reference;
  double reference_s = 0;  // 0: no reference
  double ratio = 0;        // as the goal counts it; 0: none
  std::string goal;        // empty: no goal
  bool met = false;
};

void print_goal_rows(const std::vector<goal_row>& rows);
