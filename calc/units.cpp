// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/units.h"

#include "calc/floating_point_guard.h"

namespace brevanto {

namespace {
// Serves both directions, since the formula is its own inverse: at w = 1000, 10 pF gives -100 ohm
// and -100 ohm gives 10 pF. The product is tested, which also catches underflow.
std::optional<double> MinusMillionOver(double w, double y) {
  const double den = w * y;
  if (den == 0) return std::nullopt;
  return -1000000.0 / den;
}
}  // namespace

double AngularFactor(double f) {
  const double two_pi = 2 * kPi;
  return two_pi * f;
}

double InductiveReactance(double w, double l) {
  return (w * l) * 0.001;
}

std::optional<double> CapacitiveReactance(double w, double c) {
  return MinusMillionOver(w, c);
}

std::optional<double> CapacitanceFromReactance(double w, double x) {
  return MinusMillionOver(w, x);
}

std::optional<double> InductanceFromReactance(double w, double x) {
  // Only w is a divisor here, so a reactance of 0 is valid and gives 0 nH.
  if (w == 0) return std::nullopt;
  return (x * 1000) / w;
}

}  // namespace brevanto
