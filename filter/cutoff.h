// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order and the cutoff of the filter from the band to pass, f_lo … f_hi (MHz), the ripple
// and A2, the loss the ideal filter must reach at 2·f_lo: the cutoff is placed so that both the
// ripple edge and the A2 point keep a factor of headroom against the parts' drift.
#include <optional>

namespace brevanto::filter {

// The least headroom either promise must keep: the ripple edge above f_hi, A2 below 2·f_lo.
inline constexpr double kMarginMin = 1.05;

// Ω_A(n) = cosh(acosh(√((10^(A2/10) − 1)/ε²))/n): where, as a fraction of fc, the ideal filter of
// order n reaches A2.
double AttenuationEdge(int n, double a2_db, double epsilon2);

// m(n) = √(2·f_lo/(Ω_A(n)·f_hi)).
double Headroom(int n, double a2_db, double epsilon2, double f_lo, double f_hi);

struct OrderChoice {
  int n = 0;
  // The order falls short of the margin: the automatic order found none among 3 … 9 (n is 9),
  // or the chosen order gives m(n) < m_min.
  bool short_of_margin = false;
  // When short: the loss the ideal filter of order n reaches at 2·f_lo with fc = f_hi·m_min.
  std::optional<double> short_attenuation_db;
};

// The smallest n of 3, 5, 7, 9 with m(n) ≥ m_min (chosen 0: automatic), or the chosen one.
OrderChoice ChooseOrder(int chosen, double a2_db, double epsilon2, double f_lo, double f_hi);

// fc = f_hi·max(m_min, m(n)), the cutoff before the capacitors are rounded.
double IdealCutoff(double headroom, double f_hi);

}  // namespace brevanto::filter
