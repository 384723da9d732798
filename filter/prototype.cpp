// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter/prototype.h"

#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto::filter {

namespace {

// Turns a least return loss into a passband ripple, the ripple into normalised element values, and
// those into picofarads and nanohenries at a cutoff. RippleFactor supplies the epsilon2 that
// IdealLossDb takes. An empty result of ChebyshevValues stays empty through ElementValues.
constexpr double kLn10 = 2.302585092994045684;

}  // namespace

bool IsFilterOrder(int n) {
  for (const int order : kOrders) {
    if (n == order) return true;
  }
  return false;
}

// 20 dB gives 1 − 0.01 = 0.99, hence a ripple of about 0.0436 dB.
double RippleFromReturnLoss(double rl_min_db) {
  // 1 − 10^(−RL/10) through expm1, which keeps its digits for a large RL.
  const double reflected = -std::expm1(-(rl_min_db * kLn10) / 10);
  return (-10 * std::log(reflected)) / kLn10;
}

double RippleFactor(double ripple_db) {
  return std::expm1((ripple_db * kLn10) / 10);
}

std::vector<double> ChebyshevValues(int n, double ripple_db) {
  // The negated comparison also turns away a NaN ripple.
  if (!IsFilterOrder(n) || !(ripple_db > 0)) return {};
  // β = ln coth(Lar·ln 10/40), γ = sinh(β/(2n)).
  const double t = (ripple_db * kLn10) / 40;
  const double beta = std::log(1 / std::tanh(t));
  const double gamma = std::sinh(beta / (2 * n));
  const double gamma2 = gamma * gamma;
  auto a = [n](int k) { return std::sin(((2 * k - 1) * kPi) / (2 * n)); };
  auto b = [n, gamma2](int k) {
    const double s = std::sin((k * kPi) / n);
    return gamma2 + (s * s);
  };
  std::vector<double> g(static_cast<std::size_t>(n));
  g[0] = (2 * a(1)) / gamma;
  for (int k = 2; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // Each value divides by the one before it, so the loop must run upward from g[0].
    g[i] = ((4 * a(k - 1)) * a(k)) / (b(k - 1) * g[i - 1]);
  }
  for (const double value : g) {
    if (!std::isfinite(value) || !(value > 0)) return {};
  }
  return g;
}

double Chebyshev(int n, double x) {
  if (std::abs(x) <= 1) return std::cos(n * std::acos(x));
  return std::cosh(n * std::acosh(x));
}

std::optional<double> IdealLossDb(int n, double epsilon2, double f_over_fc) {
  if (!(f_over_fc >= 0)) return std::nullopt;
  const double t = Chebyshev(n, f_over_fc);
  // At f/fc = 1 T_n is 1, and the loss is the very ripple epsilon2 came from.
  const double loss = (10 * std::log1p(epsilon2 * (t * t))) / kLn10;
  if (!std::isfinite(loss)) return std::nullopt;
  return loss;
}

std::vector<double> ElementValues(const std::vector<double>& g, double fc_mhz, double r0) {
  const double wc = AngularFactor(fc_mhz);
  std::vector<double> values(g.size());
  for (std::size_t i = 0; i < g.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // With g = 1, fc = 10 MHz and R0 = 50 ohm, a capacitor is about 318.3 pF and a coil about
    // 795.8 nH.
    values[i] = IsCapacitor(k) ? (1000000 * g[i]) / (wc * r0) : ((1000 * g[i]) * r0) / wc;
  }
  return values;
}

}  // namespace brevanto::filter
