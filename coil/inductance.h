// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inductance of a single-layer coil at VHF, the helix's own (coil/helix.h), and the
// turns that give a target.
#include <optional>

#include "coil/geometry.h"
#include "coil/helix.h"

namespace brevanto::coil {

// L(N) in nH for 1 ≤ N ≤ kMostTurns turns of a geometry that keeps its rules.
std::optional<double> Inductance(const Geometry& g, double turns);

// The real number of turns N ≥ 1 with L(N) = target (nH), to 1e-13 relative.
struct TurnsForTarget {
  CoilReason reason = CoilReason::kOutOfRange;
  double turns = 0;
  explicit operator bool() const { return reason == CoilReason::kWound; }
};
TurnsForTarget TurnsFor(const Geometry& g, double target_nh);

// The same on the layout of g (LayoutFor(g)), which a caller that goes on to whole turns
// keeps.
TurnsForTarget TurnsFor(const Geometry& g, const HelixLayout& layout, double target_nh);

}  // namespace brevanto::coil
