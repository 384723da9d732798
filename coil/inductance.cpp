// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/inductance.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "coil/constants.h"
#include "coil/root_search.h"

namespace brevanto::coil {

namespace {

// Where the search for N gives up: a coil of a billion turns is no VHF coil, and L grows
// without bound, so a target not reached by then is out of range.
constexpr double kMostTurns = 1e9;
constexpr double kRelativeStep = 1e-13;

}  // namespace

std::optional<double> Nagaoka(double length_over_diameter) {
  const double rho = length_over_diameter;
  if (!(std::isfinite(rho) && rho > 0)) return std::nullopt;
  // With D = 1 and l = l/D: k² = 1/(1 + (l/D)²), k' = (l/D)/√(1 + (l/D)²).
  const double hypotenuse = std::sqrt(1 + (rho * rho));
  if (!std::isfinite(hypotenuse)) return std::nullopt;
  const double k = 1 / hypotenuse;
  const double k_prime = rho / hypotenuse;
  // K(k) has a pole at k = 1; k = 0 (k²) leaves nothing to divide by.
  if (!(k < 1 && k_prime > 0 && k * k > 0)) return std::nullopt;
  const double k_squared = k * k;
  const double first = std::comp_ellint_1(k);
  const double second = std::comp_ellint_2(k);
  const double ratio = (k_prime * k_prime) / k_squared;
  const double bracket = ((ratio * (first - second)) + second) - k;
  const double factor = 4 / ((3 * kPi) * k_prime);
  const double coefficient = factor * bracket;
  if (!std::isfinite(coefficient)) return std::nullopt;
  return coefficient;
}

double MutualCorrection(double turns) {
  const double n = turns;
  const double n3 = (n * n) * n;
  const double n5 = (n3 * n) * n;
  const double n7 = (n5 * n) * n;
  const double n9 = (n7 * n) * n;
  const double two_pi = 2 * kPi;
  double km = std::log(two_pi) - 1.5;
  km = km - (std::log(n) / (6 * n));
  km = km - (0.33084236 / n);
  km = km - (1 / (120 * n3));
  km = km + (1 / (504 * n5));
  km = km - (0.0011925 / n7);
  km = km + (0.000507 / n9);
  return km;
}

std::optional<double> Inductance(const Geometry& g, double turns) {
  if (CheckGeometry(g) != InputRule::kKept || !(turns >= 1 && turns <= kMostTurns)) {
    return std::nullopt;
  }
  const double diameter = MeanDiameter(g) * kMetresPerMm;
  const double length = WindingLength(g, turns) * kMetresPerMm;
  if (!(diameter > 0 && length > 0)) return std::nullopt;
  const std::optional<double> nagaoka = Nagaoka(length / diameter);
  if (!nagaoka) return std::nullopt;

  // The current sheet: μ0·π·D²·N²·K_N/(4·l).
  const double sheet =
      ((((kMu0 * kPi) * (diameter * diameter)) * (turns * turns)) * *nagaoka) / (4 * length);
  // Round wire instead of a sheet: ks for the self-inductance (surface current), km for the
  // mutual inductance.
  const double ks = 1.5 - std::log((2 * g.pitch) / g.wire);
  const double km = MutualCorrection(turns);
  const double correction = (((kMu0 * turns) * diameter) * (ks + km)) / 2;
  const double henries = sheet - correction;
  const double nanohenries = henries * kNanohenriesPerHenry;
  if (!std::isfinite(nanohenries)) return std::nullopt;
  return nanohenries;
}

TurnsForTarget TurnsFor(const Geometry& g, double target_nh) {
  if (CheckGeometry(g) != InputRule::kKept) return {CoilReason::kRefusedInput, 0};
  if (!(std::isfinite(target_nh) && target_nh > 0)) return {CoilReason::kTargetNotPositive, 0};
  const std::optional<double> one = Inductance(g, 1);
  if (!one) return {CoilReason::kOutOfRange, 0};
  if (*one > target_nh) return {CoilReason::kLessThanOneTurn, 0};
  if (*one == target_nh) return {CoilReason::kWound, 1};

  // L(N) grows with N: double N until the target is passed, then close in on it between the
  // last two.
  double lo = 1;
  double at_lo = *one;
  double hi = 2;
  double at_hi = 0;
  for (;;) {
    const std::optional<double> l = Inductance(g, hi);
    if (!l) return {CoilReason::kOutOfRange, 0};
    at_hi = *l;
    if (at_hi >= target_nh) break;
    lo = hi;
    at_lo = at_hi;
    hi = 2 * hi;
    if (hi > kMostTurns) return {CoilReason::kOutOfRange, 0};
  }
  const auto gap = [&](double n) -> std::optional<double> {
    const std::optional<double> l = Inductance(g, n);
    if (!l) return std::nullopt;
    return *l - target_nh;
  };
  const std::optional<double> turns =
      FindRoot(gap, {lo, at_lo - target_nh, hi, at_hi - target_nh}, kRelativeStep);
  if (!turns) return {CoilReason::kOutOfRange, 0};
  return {CoilReason::kWound, *turns};
}

std::optional<double> PitchFor(const Geometry& g, int turns, double target_nh, double from,
                               double to) {
  const auto at = [&](double pitch) { return Inductance({g.wire, g.former, pitch}, turns); };
  const std::optional<double> at_from = at(from);
  const std::optional<double> at_to = at(to);
  if (!at_from || !at_to || !(from < to)) return std::nullopt;
  if (!(*at_from >= target_nh && *at_to <= target_nh)) return std::nullopt;
  const auto gap = [&](double pitch) -> std::optional<double> {
    const std::optional<double> l = at(pitch);
    if (!l) return std::nullopt;
    return *l - target_nh;
  };
  return FindRoot(gap, {from, *at_from - target_nh, to, *at_to - target_nh}, kRelativeStep);
}

}  // namespace brevanto::coil
