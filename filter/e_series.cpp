// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter/e_series.h"

#include <array>
#include <cmath>
#include <span>

#include "calc/floating_point_guard.h"

namespace brevanto::filter {

namespace {

constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

std::span<const int> Values(CapacitorSeries series) {
  return series == CapacitorSeries::kE24 ? std::span<const int>(kE24) : std::span<const int>(kE12);
}

// 10^k for |k| ≤ 22, exact as a double.
double PowerOfTen(int k) {
  double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The series values in a decade are two-digit numbers: the value of index m is
// E·10^(decade − 1), divided rather than multiplied below 1 so that 4.7 is the double nearest
// to 4.7.
double ValueAt(std::span<const int> values, int m) {
  const int count = static_cast<int>(values.size());
  const int decade = m >= 0 ? m / count : -((-m + count - 1) / count);
  const int position = m - decade * count;
  const double e = values[static_cast<std::size_t>(position)];
  const int exponent = decade - 1;
  return exponent >= 0 ? e * PowerOfTen(exponent) : e / PowerOfTen(-exponent);
}

// The range of capacitances whose series values a double holds exactly in its decade.
constexpr double kLeast = 1e-15;
constexpr double kMost = 1e15;

}  // namespace

double SeriesValue(CapacitorSeries series, int m) {
  return ValueAt(Values(series), m);
}

std::optional<int> NearestSeriesIndex(CapacitorSeries series, double c) {
  if (series == CapacitorSeries::kNone || !std::isfinite(c) || !(c >= kLeast && c <= kMost)) {
    return std::nullopt;
  }
  const std::span<const int> values = Values(series);
  const int count = static_cast<int>(values.size());
  // The two values of the series around c, from the decade below c's: the nearest in ratio
  // is one of them (every other lies farther from c on the logarithmic scale).
  int m = (static_cast<int>(std::floor(std::log10(c))) - 1) * count;
  while (ValueAt(values, m + 1) <= c) ++m;
  const double below = std::abs(std::log(c / ValueAt(values, m)));
  const double above = std::abs(std::log(c / ValueAt(values, m + 1)));
  // On an exact tie the larger value.
  return above <= below ? m + 1 : m;
}

std::optional<double> RoundToSeries(CapacitorSeries series, double c) {
  if (series == CapacitorSeries::kNone) {
    if (!std::isfinite(c)) return std::nullopt;
    return c;
  }
  const std::optional<int> m = NearestSeriesIndex(series, c);
  if (!m) return std::nullopt;
  return SeriesValue(series, *m);
}

}  // namespace brevanto::filter
