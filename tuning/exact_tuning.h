// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact tuning of one build: a transistor and a set of parts that differ from the
// design's by given factors, tuned at the bench with C1 and C2 to the calculator's own
// match. C2* does not depend on L, and C1* absorbs every error of L. The definitions are
// in docs/tuning.md.
#include <optional>

#include "calc/complex.h"
#include "calc/matching.h"
#include "check/design.h"

namespace brevanto::tuning {

// Each part as built over its design value: RL′ = RL·rl, CL′ = CL·cl in the parallel model
// (XL′ = XL·cl in the series one), L′ = L·l, RFC′ = RFC·rfc, Lpar′ = Lpar·lpar. Ls and Ro
// are as designed.
struct BuildFactors {
  double rl = 1;
  double cl = 1;
  double l = 1;
  double rfc = 1;
  double lpar = 1;
};

// Why a build has no match: the calculator's own reasons, or a value with no finite result.
enum class NoMatchReason {
  None,
  ReqNotBelowRo,     // Req ≥ Ro (with the filter: Req ≥ 1/Gf, filter_r)
  ReqNegative,       // Req < 0: the transistor delivers no power
  C1NotCapacitance,  // C1 would not be a finite capacitance above 0: L is too small
  C2NotCapacitance,  // C2 would not be one
  NotFinite,         // Zt′, Zc or the match has no finite value
};

struct ExactTuning {
  std::optional<Complex> zt;  // Zt′, the transistor as built at f′
  std::optional<Complex> zc;  // Zt′ ∥ jXRFC′
  NoMatchReason no_match = NoMatchReason::NotFinite;
  double req = 0;  // ohm, Req when the match got that far (its line names it)
  // pF, C1* and C2* when matched; for C1NotCapacitance or C2NotCapacitance the capacitance
  // the formulas gave, when that is finite, in failed_capacitance.
  double c1 = 0;
  double c2 = 0;
  std::optional<double> failed_capacitance;
  // With the harmonic filter: 1/Gf (ohm) of its Zf(f′), which stands for Ro in the match.
  std::optional<double> filter_r;

  bool Matched() const { return no_match == NoMatchReason::None; }
};

// The design with the build's parts: the factors applied, C1, C2 and f as designed.
check::Design BuildDesign(const check::Design& design, const BuildFactors& factors);

// The build tuned at f′ (MHz): Zt′ is the check's transistor impedance of the build at f′
// (the series model's XL′ a fixed inductance or capacitance, as the check takes it), Zc
// adds RFC′, and C1*, C2* are the match of Zc through L′ into Ro with Lpar′ at w′; with the
// harmonic filter on (a prepared network with its ladder), the match into the filter's
// Zf(f′), the filter as built and not spread.
ExactTuning TuneExactly(const check::Design& design, const BuildFactors& factors, double f);

}  // namespace brevanto::tuning
