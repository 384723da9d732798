// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Percentiles of sorted values, interpolated between neighbours. +∞ (a perfect match's
// return loss) may stand at the end; a percentile on it or next to it is +∞.
#include <span>

namespace brevanto::tuning {

// For p in [0, 1] over x(1) ≤ … ≤ x(N), N ≥ 1: h = (N − 1)·p; x(h + 1) when h is whole,
// else x(⌊h⌋ + 1) + (h − ⌊h⌋)·(x(⌊h⌋ + 2) − x(⌊h⌋ + 1)).
double Percentile(std::span<const double> sorted, double p);

}  // namespace brevanto::tuning
