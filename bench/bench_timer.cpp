#include "bench_timer.h"

#include <algorithm>
#include <chrono>
#include <vector>

volatile std::size_t bench_sink = 0;

namespace {

using bench_clock = std::chrono::steady_clock;

double seconds_since(bench_clock::time_point start) {
  return std::chrono::duration<double>(bench_clock::now() - start).count();
}

// Batches shorter than this would mostly measure the clock.
constexpr double min_batch_s = 0.002;
// A call this slow is timed three times, not five: one run of the case stays within seconds.
constexpr double slow_call_s = 0.5;

struct timed_case {
  const std::function<void()>* call;
  std::size_t per_batch = 1;
  std::size_t min_batches = 0;
  double batch_s = 0;  // a batch's time as first seen
  std::vector<double> per_call;
  double total = 0;
};

// The first call warms caches and tells how many calls make a batch; it is not counted.
timed_case start_case(const std::function<void()>& call, const bench_limits& limits) {
  timed_case c;
  c.call = &call;
  const auto warm = bench_clock::now();
  call();
  const double first = seconds_since(warm);
  if (first < min_batch_s) c.per_batch = static_cast<std::size_t>(min_batch_s / std::max(first, 1e-8)) + 1;
  c.min_batches = first > slow_call_s ? std::min<std::size_t>(limits.min_batches, 3) : limits.min_batches;
  c.batch_s = first * static_cast<double>(c.per_batch);
  return c;
}

void run_batch(timed_case& c) {
  const auto start = bench_clock::now();
  for (std::size_t i = 0; i < c.per_batch; ++i) (*c.call)();
  const double batch = seconds_since(start);
  c.total += batch;
  c.per_call.push_back(batch / static_cast<double>(c.per_batch));
}

// After the other case ran, a case whose batches are shorter than this gets one uncounted batch.
constexpr double rewarm_below_s = 0.1;

void run_round(timed_case& c, std::size_t batches) {
  if (c.batch_s < rewarm_below_s) {
    for (std::size_t i = 0; i < c.per_batch; ++i) (*c.call)();
  }
  for (std::size_t i = 0; i < batches; ++i) run_batch(c);
}

bool done(const timed_case& c, const bench_limits& limits) {
  if (limits.max_batches != 0 && c.per_call.size() >= limits.max_batches) return true;
  return c.total >= limits.min_total_s && c.per_call.size() >= c.min_batches;
}

bench_timing result(timed_case& c) {
  std::vector<double>& v = c.per_call;
  std::sort(v.begin(), v.end());
  bench_timing t;
  t.calls = v.size() * c.per_batch;
  t.best_s = v.front();
  const std::size_t n = v.size();
  t.median_s = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return t;
}

}  // namespace

bench_timing bench_time(const std::function<void()>& call, const bench_limits& limits) {
  timed_case c = start_case(call, limits);
  do run_batch(c);
  while (!done(c, limits));
  return result(c);
}

std::pair<bench_timing, bench_timing> bench_time_pair(const std::function<void()>& a, const std::function<void()>& b,
                                                      const bench_limits& limits) {
  timed_case ca = start_case(a, limits);
  timed_case cb = start_case(b, limits);
  // Rounds: in each, the faster case runs as many batches as fit in one of the slower, so that both
  // are timed in the same stretches of time. A short case gets a few batches in a row and an
  // uncounted one first, since the other case has just cooled its caches and the heap.
  const double ratio = std::max(ca.batch_s, cb.batch_s) / std::max(std::min(ca.batch_s, cb.batch_s), 1e-9);
  timed_case& fast = ca.batch_s <= cb.batch_s ? ca : cb;
  timed_case& slow = ca.batch_s <= cb.batch_s ? cb : ca;
  const std::size_t fast_batches = std::clamp<std::size_t>(static_cast<std::size_t>(ratio), 3, 50);
  const std::size_t slow_batches = slow.batch_s < rewarm_below_s ? 3 : 1;
  do {
    run_round(fast, fast_batches);
    run_round(slow, slow_batches);
  } while (!done(fast, limits) || !done(slow, limits));
  return {result(ca), result(cb)};
}
