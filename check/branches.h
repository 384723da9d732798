// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reactances of the network's branches at one frequency, shared by the impedances,
// the part stress and the S-parameters so that all three see the same network.
#include <optional>

#include "check/design.h"

namespace brevanto::check {

struct Branches {
  double xrfc = 0;    // RFC, collector to ground
  double xl = 0;      // L alone
  double xc1 = 0;     // C1 alone
  double xc2 = 0;     // C2 alone
  double xlpar = 0;   // the parasitic inductance of each capacitor
  double series = 0;  // L and the C1 branch: XL + (XC1 + XLpar)
  double shunt = 0;   // the C2 branch at the load node: XC2 + XLpar
};

// Nothing at f ≤ 0, for a capacitance of 0 (no finite reactance), or where a reactance
// is not finite.
std::optional<Branches> BranchesAt(const Design& design, double f);

}  // namespace brevanto::check
