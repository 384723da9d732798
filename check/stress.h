// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts carry when Ro takes Po at the design frequency, worked back from the
// load: Vo = sqrt(2·Po·Ro), Io, the C2 branch current I2, I1 through L and C1, the
// collector voltage Vc, the choke's current and the collector current.
#include <optional>

#include "check/design.h"

namespace brevanto::check {

struct PartStress {
  double vc1_peak = 0;  // V, RF part across C1 alone; its rating must add the supply
  double vc2_peak = 0;  // V
  double vl_peak = 0;   // V
  double il_rms = 0;    // A, through L and C1
  double ic2_rms = 0;   // A
  double irfc_rms = 0;  // A, RF part
  double vce_peak = 0;  // V, abs(Vc)
  double ic_peak = 0;   // A, abs(Icol)
};

// Nothing without Po, with Po·Ro < 0 or Ro = 0, at the C2–Lpar series resonance, or
// where a value is not finite.
std::optional<PartStress> Stress(const Design& design);

}  // namespace brevanto::check
