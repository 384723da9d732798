// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/branches.h"

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto::check {

// Turns the design's part values into reactances at one frequency, then sums them into the two
// branch totals; the result is complete or absent, never partial. Writing the first test as !(f >
// 0) refuses a NaN frequency too.
std::optional<Branches> BranchesAt(const Design& design, double f) {
  if (!(f > 0)) return std::nullopt;
  const double w = AngularFactor(f);
  const std::optional<double> xc1 = CapacitiveReactance(w, design.c1);
  const std::optional<double> xc2 = CapacitiveReactance(w, design.c2);
  if (!xc1 || !xc2) return std::nullopt;
  Branches b;
  b.xrfc = InductiveReactance(w, design.rfc);
  b.xl = InductiveReactance(w, design.l);
  b.xc1 = *xc1;
  b.xc2 = *xc2;
  b.xlpar = InductiveReactance(w, design.lpar);
  b.series = b.xl + (b.xc1 + b.xlpar);
  b.shunt = b.xc2 + b.xlpar;
  // The sums are tested as well, since two finite reactances can overflow when added.
  if (!AllFinite({w, b.xrfc, b.xl, b.xc1, b.xc2, b.xlpar, b.series, b.shunt})) {
    return std::nullopt;
  }
  return b;
}

}  // namespace brevanto::check
