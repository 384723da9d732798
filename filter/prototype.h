// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equal-terminated Chebyshev low-pass prototype of odd order with a shunt capacitor at
// each end: its ripple from the least return loss, its element values g1 … gn (Matthaei,
// Young and Jones, 1964, eq. 4.05-2), its ideal loss, and the element values at a cutoff.
// The definitions are in docs/filter.md.
//
// Does not throw. Every figure is finite or absent.
#include <optional>
#include <vector>

namespace brevanto::filter {

// The orders a filter between two equal resistances can have.
inline constexpr int kOrders[] = {3, 5, 7, 9};

// 3, 5, 7 or 9.
bool IsFilterOrder(int n);

// Lar = −10·log10(1 − 10^(−RLmin/10)) dB, the passband ripple whose worst return loss is RLmin.
double RippleFromReturnLoss(double rl_min_db);

// ε² = 10^(Lar/10) − 1.
double RippleFactor(double ripple_db);

// g1 … gn (index 0 is g1) for an odd order n and ripple Lar > 0 dB; empty for another n or a
// ripple with no finite values.
std::vector<double> ChebyshevValues(int n, double ripple_db);

// T_n(x): cos(n·acos x) for |x| ≤ 1, cosh(n·acosh x) above (x ≥ 0).
double Chebyshev(int n, double x);

// 10·log10(1 + ε²·T_n(f/fc)²), the ideal filter's loss at f/fc ≥ 0; nothing where it is not
// finite.
std::optional<double> IdealLossDb(int n, double epsilon2, double f_over_fc);

// The element values at the cutoff fc (MHz), for terminations R0 (ohm): pF for the odd
// elements, 1000000·g/(wc·R0), nH for the even ones, 1000·g·R0/wc, with wc = (2·π)·fc.
std::vector<double> ElementValues(const std::vector<double>& g, double fc_mhz, double r0);

// Element k (from 1) is a shunt capacitor when k is odd, a series coil when it is even.
constexpr bool IsCapacitor(int k) {
  return k % 2 == 1;
}

}  // namespace brevanto::filter
