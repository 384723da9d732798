// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Impedance arithmetic on plain pairs of doubles. Does not throw, does not allocate.
// Each operation is one rounded double operation per step, in the grouping written
// beside it, so that the digits the user finally sees are the specified ones.
#include <initializer_list>
#include <optional>

namespace brevanto {

// An impedance in ohm (positive im inductive), or a voltage in V or a current in A.
struct Complex {
  double re = 0;
  double im = 0;
  friend bool operator==(const Complex&, const Complex&) = default;
};

// re = (a·c) − (b·d), im = (a·d) + (b·c)
Complex ComplexMultiply(Complex x, Complex y);

// The quotient x / y. Nothing when c² + d² is 0, that is y = 0 (or so small that its
// squares vanish): the quotient has no value there.
std::optional<Complex> ComplexDivide(Complex x, Complex y);

// What a denominator that is exactly 0 becomes where a formula is kept defined rather than
// stopped: the parallel combination, and the series-to-parallel conversion of the sizing.
// No other value, however small, is changed.
inline constexpr double kZeroDenominatorGuard = 1e-12;

// z1·z2 / (z1 + z2) from the parts. A lossless parallel resonance (z2 = −z1) makes the
// denominator 0; it is then taken as kZeroDenominatorGuard and the result is 0 + j0.
Complex ParallelImpedance(Complex z1, Complex z2);

// True when every value is a finite double.
bool AllFinite(std::initializer_list<double> values);

}  // namespace brevanto
