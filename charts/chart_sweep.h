// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves' own sweep: fine enough for a smooth line whatever number of points the
// user chose for the tables and the files, with the design frequency among its points so
// that the marker of f sits on the curve.
#include <vector>

#include "check/design.h"
#include "check/match.h"

namespace brevanto::charts {

inline constexpr int kChartPoints = 401;

// kChartPoints frequencies evenly over the band, both ends included, and the design
// frequency itself when it lies inside the band and off that grid; in increasing order.
// Empty for a band that is not valid.
std::vector<check::MatchPoint> ChartSweep(const check::Design& design, const check::Band& band);

}  // namespace brevanto::charts
