// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few complex operations the check needs beyond calc/, each with its divisor
// checked first: a quotient that has no value, or that overflows, is absent.
#include <cmath>
#include <optional>

#include "calc/complex.h"

namespace brevanto::check {

inline Complex Add(Complex x, Complex y) {
  return {x.re + y.re, x.im + y.im};
}

inline Complex Subtract(Complex x, Complex y) {
  return {x.re - y.re, x.im - y.im};
}

inline Complex Scale(Complex x, double k) {
  return {x.re * k, x.im * k};
}

// sqrt(re² + im²), through std::hypot (slower, but free of overflow and underflow) only
// where the sum of squares leaves the normal range.
inline double Magnitude(Complex x) {
  const double m2 = (x.re * x.re) + (x.im * x.im);
  if (std::isnormal(m2) && m2 < 1e300) return std::sqrt(m2);
  return std::hypot(x.re, x.im);
}

inline bool IsFinite(Complex x) {
  return std::isfinite(x.re) && std::isfinite(x.im);
}

// x / y; nothing where y is 0 or the quotient is not finite.
inline std::optional<Complex> Divide(Complex x, Complex y) {
  if (!IsFinite(x) || !IsFinite(y)) return std::nullopt;
  const std::optional<Complex> q = ComplexDivide(x, y);
  if (!q || !IsFinite(*q)) return std::nullopt;
  return q;
}

// z1·z2 / (z1 + z2); nothing at a lossless parallel resonance (z1 + z2 = 0), where the
// combination is an open circuit.
inline std::optional<Complex> Parallel(Complex z1, Complex z2) {
  return Divide(ComplexMultiply(z1, z2), Add(z1, z2));
}

// 20·log10(|a|/|b|), the level of a over b in dB; nothing where either is absent or 0, or
// where the ratio overflows.
inline std::optional<double> RatioDb(const std::optional<Complex>& a,
                                     const std::optional<Complex>& b) {
  if (!a || !b) return std::nullopt;
  const double x = Magnitude(*a);
  const double y = Magnitude(*b);
  if (!(x > 0) || !(y > 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  const double db = 20 * (std::log10(x) - std::log10(y));
  if (!std::isfinite(db)) return std::nullopt;
  return db;
}

}  // namespace brevanto::check
