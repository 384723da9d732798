// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conjugate matching of the two variable capacitors, in three steps so that the command
// can check RFC and L between them:
//
//   collector ─┬─ L ─┬─ C1 ─┬──────┐        Req + jXeq: looking back from the plane between
//     Zt      RFC    │      C2     Ro       L and C1; R + jX: looking forward into C1.
//              │   plane    │      │        Each capacitor carries a parasitic series
//             Vcc          gnd    gnd       inductance Lpar.
//
// Every step takes the same w = AngularFactor(f). A step that gives nothing met a value
// with no finite result (inputs of extreme size); "no match" is an ordinary result.
#include <optional>

#include "calc/complex.h"
#include "calc/transistor_model.h"

namespace brevanto {

struct TransistorParameters {
  TransistorModel model = TransistorModel::ParallelModel;
  double rl = 0;  // ohm, both models
  double cl = 0;  // pF, parallel model; may be negative (an inductive output)
  double ls = 0;  // nH, parallel model
  double xl = 0;  // ohm, series model
};

// Why the capacitors give no match, in the order the match tests it.
enum class NoMatch {
  None,
  ReqNotBelowRo,     // Ro ≤ Req
  ReqNegative,       // Req < 0: the transistor delivers no power
  C1NotCapacitance,  // C1 would not be a finite capacitance above 0
  C2NotCapacitance,  // C2 would not be one
};

struct MatchResult {
  double Req = 0;
  double Xeq = 0;
  bool matched = false;
  // Set only when matched.
  double C1 = 0;
  double C2 = 0;
  double R = 0;
  double X = 0;
  // Set only when not matched: why, and for C1 or C2 the capacitance (pF) the formulas
  // gave, when that is finite.
  NoMatch no_match = NoMatch::None;
  std::optional<double> failed_capacitance;
};

// Zt: RL in parallel with CL, then Ls in series; or RL + jXL. A CL of 0 pF is an absent
// capacitor, an open branch, so RL in parallel with it is RL itself.
std::optional<Complex> TransistorImpedance(const TransistorParameters& transistor, double w);

// Zc: Zt in parallel with the choke, whose other end is an AC ground.
std::optional<Complex> CollectorImpedance(Complex zt, double rfc, double w);

// Req + jXeq = Zc + jXL, and the C1, C2 (pF) for which R + jX is its conjugate. No match
// when Ro is not above Req, when Req is negative (no passive network matches a negative
// resistance), or when C1 or C2 would not be a finite capacitance above 0.
std::optional<MatchResult> MatchCapacitors(Complex zc, double l, double ro, double lpar, double w);

}  // namespace brevanto
