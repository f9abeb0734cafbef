// Tab order: the next focus stop, wrapping round.
#include "tab_order.h"

int tab_order_next(const std::vector<bool>& stops, int current, bool backward) {
  const int n = static_cast<int>(stops.size());
  if (n == 0) return -1;
  // Without a focused child, forward starts before the first and backward after the last.
  int at = current;
  if (at < 0 || at >= n) at = backward ? n : -1;
  for (int step = 1; step <= n; ++step) {
    const int i = ((backward ? at - step : at + step) % n + n) % n;
    if (stops[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}
