// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/complex.h"

#include <cmath>

#include "calc/floating_point_guard.h"

namespace brevanto {

namespace {
double Square(double x) {
  return x * x;
}
}  // namespace

Complex ComplexMultiply(Complex x, Complex y) {
  const double ac = x.re * y.re;
  const double bd = x.im * y.im;
  const double ad = x.re * y.im;
  const double bc = x.im * y.re;
  return {ac - bd, ad + bc};
}

std::optional<Complex> ComplexDivide(Complex x, Complex y) {
  const double n = Square(y.re) + Square(y.im);
  // Tests the squared magnitude, so a tiny y whose squares underflow to 0 also ends here instead
  // of dividing by 0.
  if (n == 0) return std::nullopt;
  const double re = ((x.re * y.re) + (x.im * y.im)) / n;
  const double im = ((x.im * y.re) - (x.re * y.im)) / n;
  return Complex{re, im};
}

// Multiplying through by the conjugate of z1 + z2 leaves (z1·|z2|² + z2·|z1|²) / |z1 + z2|², a
// real denominator. For 50 ohm across j50 ohm, den is 5000 and both parts come to 50·2500 / 5000 =
// 25.
Complex ParallelImpedance(Complex z1, Complex z2) {
  const double a = z1.re, b = z1.im, c = z2.re, d = z2.im;
  double den = Square(a + c) + Square(b + d);
  if (den == 0) den = kZeroDenominatorGuard;
  const double mag2_z2 = Square(c) + Square(d);
  const double mag2_z1 = Square(a) + Square(b);
  const double re = ((a * mag2_z2) + (c * mag2_z1)) / den;
  const double im = ((b * mag2_z2) + (d * mag2_z1)) / den;
  return {re, im};
}

// Rejects NaN as well as both infinities; an empty list gives true.
bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace brevanto
