// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inductance of a single-layer solenoid at VHF by Rosa's method: the current sheet
// with Nagaoka's coefficient, less the round-wire corrections for self-inductance (in its
// high-frequency form, the current on the wire's surface) and for the mutual inductance
// of turns that are not a sheet. The turns for a target and the pitch for whole turns.
#include <optional>

#include "coil/geometry.h"

namespace brevanto::coil {

// K_N of a current sheet whose length over diameter is l/D > 0, from the complete elliptic
// integrals. Nothing where l/D is too small or too large for the integrals' modulus.
std::optional<double> Nagaoka(double length_over_diameter);

// Rosa's mutual-inductance correction km by Knight's series, for N ≥ 1 turns.
double MutualCorrection(double turns);

// L(N) in nH for N ≥ 1 turns of a geometry that keeps its rules (CheckGeometry).
std::optional<double> Inductance(const Geometry& g, double turns);

// The real number of turns N ≥ 1 with L(N) = target (nH), to 1e-13 relative.
struct TurnsForTarget {
  CoilReason reason = CoilReason::kOutOfRange;
  double turns = 0;
  explicit operator bool() const { return reason == CoilReason::kWound; }
};
TurnsForTarget TurnsFor(const Geometry& g, double target_nh);

// The pitch between `from` and `to` (mm) that gives the target with `turns` whole turns;
// L falls as the pitch grows. Nothing where the target lies outside L over that range.
std::optional<double> PitchFor(const Geometry& g, int turns, double target_nh, double from,
                               double to);

}  // namespace brevanto::coil
