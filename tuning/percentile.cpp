// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/percentile.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace brevanto::tuning {

// Interpolates linearly between the two neighbours of position (N − 1)·p: for 10, 20, 30, 40 and p
// = 0.5, h is 1.5 and the result 25. The values must already be ascending; an empty span gives
// NaN.
double Percentile(std::span<const double> sorted, double p) {
  if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
  const double h = static_cast<double>(sorted.size() - 1) * p;
  const double whole = std::floor(h);
  const auto i = static_cast<std::size_t>(whole);
  if (h == whole || i + 1 >= sorted.size()) return sorted[i];
  const double low = sorted[i];
  const double high = sorted[i + 1];
  // Returned before the subtraction, since two infinite neighbours would give ∞ − ∞, which is NaN.
  if (std::isinf(high)) return high;
  return low + ((h - whole) * (high - low));
}

}  // namespace brevanto::tuning
