// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Peak AC collector voltage and current for an output power Po into Ro, in linear
// sinusoidal (class A) operation, worked backwards from the load: the voltage across Ro
// is the phase reference, then the C2 branch, the series branch L + C1, the collector
// voltage, the choke's current and the collector current. Only the external network and
// the load enter; the transistor's own impedance does not.
namespace brevanto {

struct PeakSwingInputs {
  double f = 0;     // MHz
  double ro = 0;    // ohm
  double po = 0;    // W
  double l = 0;     // nH
  double rfc = 0;   // nH
  double lpar = 0;  // nH, the same for C1 and C2
  double c1 = 0;    // pF
  double c2 = 0;    // pF
};

enum class PeakSwingLimit {
  None,
  ZeroLoad,        // Ro = 0
  OppositeSigns,   // Po·Ro below 0: no real peak voltage
  ShuntResonance,  // C2 and Lpar in series resonance: the C2 branch is a short
  NotFinite,       // f = 0, C1 = 0, RFC = 0, or inputs of extreme size
};

struct PeakSwingResult {
  PeakSwingLimit limit = PeakSwingLimit::None;
  double vce = 0;  // V
  double ic = 0;   // A
  explicit operator bool() const { return limit == PeakSwingLimit::None; }
};

PeakSwingResult PeakSwing(const PeakSwingInputs& in);

}  // namespace brevanto
