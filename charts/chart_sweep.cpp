// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_sweep.h"

#include <algorithm>

namespace brevanto::charts {

std::vector<check::MatchPoint> ChartSweep(const check::Design& design, const check::Band& band) {
  const check::Band fine{band.from, band.to, kChartPoints};
  std::vector<check::MatchPoint> sweep = check::Sweep(design, fine);
  // Strict comparisons leave out a design frequency on a band edge, since the sweep already holds
  // both ends.
  if (sweep.empty() || !(design.f > band.from && design.f < band.to)) return sweep;
  const auto after =
      std::find_if(sweep.begin(), sweep.end(),
                   [&design](const check::MatchPoint& p) { return p.f >= design.f; });
  // Inserting before the first point at or above f keeps the order increasing: 145.005 goes
  // between 145.00 and 145.01.
  if (after != sweep.end() && after->f != design.f) {
    sweep.insert(after, check::MatchAt(design, design.f));
  }
  return sweep;
}

}  // namespace brevanto::charts
