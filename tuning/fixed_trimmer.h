// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A range too wide for one trimmer, covered by a fixed capacitor of the E12 series in
// parallel with a smaller trimmer.
#include <optional>

namespace brevanto::tuning {

// The fixed capacitor's tolerance, ±.
inline constexpr double kFixedTolerance = 0.05;

struct FixedPlusTrimmer {
  double fixed_pf = 0;  // Cf, ± 5 %
  double trimmer_from_pf = 0;
  double trimmer_to_pf = 0;
};

// Cf is the largest E12 value of 1 pF or more with lo − Cf·(1 + 5 %) ≥ the trimmer's least
// capacitance; the trimmer then covers [lo − Cf·(1 + 5 %), hi − Cf·(1 − 5 %)]. Nothing when
// no such Cf exists.
std::optional<FixedPlusTrimmer> FixedPlusTrimmerFor(double lo, double hi, double trimmer_min);

}  // namespace brevanto::tuning
