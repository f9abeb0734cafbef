#pragma once
// A small timing harness. A case runs in batches of calls (each batch long enough for the clock)
// until enough time has passed and enough batches are in; the median and the best batch, per
// call, are what gets reported. Two cases that are compared run in alternation, so that a change
// in the machine's speed during the run touches both alike and their ratio keeps its meaning.
#include <cstddef>
#include <functional>
#include <utility>

struct bench_limits {
  double min_total_s = 0.3;      // keep going at least this long
  std::size_t min_batches = 5;   // and for at least this many batches (3 for calls over 0.5 s)
  std::size_t max_batches = 0;   // 0: no cap; a cap bounds cases whose calls are very slow
};

struct bench_timing {
  double median_s = 0;  // per call
  double best_s = 0;    // per call
  std::size_t calls = 0;
};

bench_timing bench_time(const std::function<void()>& call, const bench_limits& limits = {});
std::pair<bench_timing, bench_timing> bench_time_pair(const std::function<void()>& a, const std::function<void()>& b,
                                                      const bench_limits& limits = {});

// Results go here so that the compiler cannot drop the work that made them.
extern volatile std::size_t bench_sink;
