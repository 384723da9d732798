// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferred values capacitors are sold in: E12 and E24, each value times a power of ten.
// A value of a series is named by its index m: the series' value number m mod N (N = 12 or
// 24) in the decade ⌊m/N⌋, so that the next value up is m + 1.
#include <optional>

namespace brevanto::filter {

enum class CapacitorSeries {
  kNone,  // the ideal values, unrounded
  kE12,
  kE24,
};

// The value (pF) of index m of a series (not kNone).
double SeriesValue(CapacitorSeries series, int m);

// The index of the series value nearest in ratio to c > 0 (least |ln(c/E)|; an exact tie
// goes to the larger value). Nothing for kNone or a c that is not finite and above 0.
std::optional<int> NearestSeriesIndex(CapacitorSeries series, double c);

// c rounded to its series (c itself for kNone).
std::optional<double> RoundToSeries(CapacitorSeries series, double c);

}  // namespace brevanto::filter
