// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/geometry.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto::coil {

namespace {
bool FinitePositive(double v) {
  return std::isfinite(v) && v > 0;
}
}  // namespace

InputRule CheckGeometry(const Geometry& g) {
  if (!FinitePositive(g.wire)) return InputRule::kWireNotPositive;
  if (!FinitePositive(g.former)) return InputRule::kFormerNotPositive;
  // NaN is refused here, while an infinite pitch passes on to the comparison with D.
  if (!(g.pitch > 0)) return InputRule::kPitchNotPositive;
  // Equality is kept, as it is the close-wound coil.
  if (g.pitch < g.wire) return InputRule::kPitchBelowWire;
  if (!(g.pitch <= MeanDiameter(g))) return InputRule::kPitchAboveDiameter;
  return InputRule::kKept;
}

InputRule CheckQuality(double q) {
  return FinitePositive(q) ? InputRule::kKept : InputRule::kQualityNotPositive;
}

double MeanDiameter(const Geometry& g) {
  return g.former + g.wire;
}

double WindingLength(const Geometry& g, double turns) {
  return turns * g.pitch;
}

double WireLength(const Geometry& g, double turns) {
  const double circumference = kPi * MeanDiameter(g);
  // One turn unrolled is the hypotenuse of a right triangle with the circumference and the pitch
  // as its sides. With D = 10 and p = 2 that is √(31.416² + 2²) ≈ 31.479 mm.
  const double per_turn = std::sqrt((circumference * circumference) + (g.pitch * g.pitch));
  return turns * per_turn;
}

}  // namespace brevanto::coil
