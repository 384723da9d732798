// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match at the collector over frequency: power-wave reflection against the
// transistor's own impedance, Γ = (Zload − Zt*) / (Zload + Zt).
#include <optional>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"

namespace brevanto::check {

struct MatchPoint {
  double f = 0;  // MHz
  std::optional<Complex> zload;
  std::optional<Complex> zt;
  // Absent where Re Zt ≤ 0 (the model delivers no power) or a value is not finite.
  std::optional<Complex> gamma;
  std::optional<double> gamma_magnitude;  // |Γ|, with gamma
  // Above |Γ| = 0.5 the three come from q = 1 − |Γ|² = 4·Re Zt·Re Zload / |Zload + Zt|², so
  // that they keep their digits near total reflection.
  std::optional<double> return_loss_db;    // −20·log10|Γ|; absent at |Γ| = 0 (infinite)
  std::optional<double> vswr;              // (1 + |Γ|)/(1 − |Γ|); absent at |Γ| ≥ 1
  std::optional<double> mismatch_loss_db;  // −10·log10(1 − |Γ|²); absent at |Γ| ≥ 1
};

MatchPoint MatchAt(const Design& design, double f);

// The reflection figures of any load against a transistor impedance, as MatchAt gives them
// (f left 0): the Smith chart's reading at a point, the settings of the trimmers.
MatchPoint MatchBetween(Complex zload, Complex zt);

// One point a frequency of the band, in increasing order; empty for a band that is not
// valid.
std::vector<MatchPoint> Sweep(const Design& design, const Band& band);

}  // namespace brevanto::check
