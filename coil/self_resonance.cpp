// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/self_resonance.h"

#include <cmath>
#include <mutex>

#include "calc/floating_point_guard.h"
#include "coil/constants.h"
#include "coil/root_search.h"

namespace brevanto::coil {

namespace {

constexpr double kVelocityStep = 1e-15;

// I0(u)·K0(u) and I1(u)·K1(u). Beyond this u, I0 and I1 overflow a double although the
// products stay near 1/(2u); there the products' asymptotic series, whose next terms are
// below 1e-16 from here on, take their place.
constexpr double kLargeArgument = 500;

// std::cyl_bessel_i takes its power series for a small argument, and the series calls the
// C library's lgamma, which writes the global signgam: rows of a CSV batch that run on
// several threads would race on it. std::cyl_bessel_k goes through tgamma, which keeps its
// sign to itself, so it runs outside the lock (ThreadSanitizer reports the race with no
// lock, and nothing with this one).
std::mutex bessel_lock;

struct BesselProducts {
  double i0k0 = 0;
  double i1k1 = 0;
};

BesselProducts ProductsAt(double u) {
  if (u > kLargeArgument) {
    const double inverse_u2 = 1 / (u * u);
    const double inverse_u4 = inverse_u2 * inverse_u2;
    const double half_inverse = 1 / (2 * u);
    const double even = (1 + (inverse_u2 / 8)) + ((27 * inverse_u4) / 128);
    const double odd = (1 - ((3 * inverse_u2) / 8)) - ((45 * inverse_u4) / 128);
    return {half_inverse * even, half_inverse * odd};
  }
  const double k0 = std::cyl_bessel_k(0.0, u);
  const double k1 = std::cyl_bessel_k(1.0, u);
  double i0 = 0;
  double i1 = 0;
  {
    const std::lock_guard lock(bessel_lock);
    i0 = std::cyl_bessel_i(0.0, u);
    i1 = std::cyl_bessel_i(1.0, u);
  }
  const double i0k0 = i0 * k0;
  const double i1k1 = i1 * k1;
  return {i0k0, i1k1};
}

// The root of z = atan(b/z)/a in (0, π/(2a)]: z − atan(b/z)/a rises from −π/(2a) as z
// nears 0 (b > 0) to a positive value at π/(2a), so the bracket always holds it. An atan is cheap,
// so the root is taken to a few units in the last place.
std::optional<double> VelocityFactor(double a, double b, double upper) {
  const auto gap = [&](double z) -> std::optional<double> {
    const double value = z - (std::atan(b / z) / a);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  };
  const std::optional<double> at_upper = gap(upper);
  if (!at_upper) return std::nullopt;
  // Only rounding makes the gap at π/(2a) not positive (atan(b/z) rounded to π/2): the root
  // is then π/(2a) itself.
  if (!(*at_upper > 0)) return upper;
  const double near_zero = -((kPi / 2) / a);
  const std::optional<double> z = FindRoot(gap, {0, near_zero, upper, *at_upper}, kVelocityStep);
  if (!z || !(*z > 0)) return std::nullopt;
  return z;
}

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

std::optional<double> SelfCapacitance(const Geometry& g, double turns) {
  if (CheckGeometry(g) != InputRule::kKept || !(turns >= 1)) return std::nullopt;
  const double diameter = MeanDiameter(g) * kMetresPerMm;
  const double length = WindingLength(g, turns) * kMetresPerMm;
  if (!(length > 0)) return std::nullopt;
  const double r = diameter / length;
  const double kc = ((0.717439 * r) + (0.933048 * std::pow(r, 1.5))) + (0.106 * (r * r));
  // Knight's convention: sin ψ = p/(π·D), with p and D in the same unit.
  const double sin_psi = g.pitch / (kPi * MeanDiameter(g));
  const double cos2_psi = 1 - (sin_psi * sin_psi);
  if (!(cos2_psi > 0)) return std::nullopt;
  const double farads = (((4 * kEpsilon0) * length) / kPi) * ((1 + kc) / cos2_psi);
  const double picofarads = farads * kPicofaradsPerFarad;
  if (!std::isfinite(picofarads)) return std::nullopt;
  return picofarads;
}

std::optional<double> HelixSelfResonance(double length_over_diameter, double wire_mm) {
  const double x = length_over_diameter;
  const double wire = wire_mm * kMetresPerMm;
  if (!(std::isfinite(x) && x > 0 && std::isfinite(wire) && wire > 0)) return std::nullopt;
  const double u = (kPi / (2 * x)) + (0.117 * std::exp(-22 * std::exp(-0.75 * x)));
  const BesselProducts products = ProductsAt(u);
  if (!(products.i0k0 > 0 && products.i1k1 > 0)) return std::nullopt;

  // The permittivity the wave sees, (εx/2)·[1 + K_N + (εi/εx)·(1 − K_N)], with εx outside
  // and εi inside the helix, both air: 1 whatever K_N, but for rounding. A helix too flat or
  // too long for the elliptic integrals is all inside or all outside, 1 as well.
  const double outside = 1;
  const double inside = 1;
  const std::optional<double> nagaoka = Nagaoka(x);
  const double k_n = nagaoka ? *nagaoka : 0;
  const double epsilon_r = (outside / 2) * ((1 + k_n) + ((inside / outside) * (1 - k_n)));
  if (!(epsilon_r > 0)) return std::nullopt;
  const double vf0 = 1 / std::sqrt(epsilon_r);
  const double vfh = vf0 * std::sqrt(products.i0k0 / products.i1k1);
  const double log_term = 1 + std::log1p(x);
  const double acosh_term = std::acosh(1.015 + (x * x));
  if (!(log_term > 0 && acosh_term > 0)) return std::nullopt;
  const double c_ff = (2 * kEpsilon0 * epsilon_r) / log_term;
  const double c_af = (2 * kEpsilon0) / acosh_term;
  const double r0 =
      (vf0 * ((kMu0 * kLightSpeed) / (2 * kPi))) * std::sqrt((2 * products.i0k0) * products.i1k1);
  const double b_den = ((kPi * kLightSpeed) * (c_ff + c_af)) * r0;
  if (!(b_den > 0 && vfh > 0)) return std::nullopt;
  const double b = x / b_den;
  const double a = kPi / (2 * vfh);
  const std::optional<double> vf = VelocityFactor(a, b, vfh);
  if (!vf) return std::nullopt;
  const double hertz = (*vf * kLightSpeed) / (2 * wire);
  const double megahertz = hertz / kHertzPerMegahertz;
  if (!(std::isfinite(megahertz) && megahertz > 0)) return std::nullopt;
  return megahertz;
}

std::optional<double> SelfResonance(const Geometry& g, double turns) {
  if (CheckGeometry(g) != InputRule::kKept || !(turns >= 1)) return std::nullopt;
  const double diameter = MeanDiameter(g);
  if (!(diameter > 0)) return std::nullopt;
  const double x = WindingLength(g, turns) / diameter;
  return HelixSelfResonance(x, WireLength(g, turns));
}

}  // namespace brevanto::coil
