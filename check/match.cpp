// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "check/impedance.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

namespace {

// ln 10, for the decibels of a logarithm taken through log1p.
constexpr double kLn10 = 2.302585092994045684;

// 10·log10(1 + x) for x > −1, keeping the digits of a small x.
double DecibelsOfOnePlus(double x) {
  return (10 * std::log1p(x)) / kLn10;
}

// q = 1 − |Γ|² = 4·Re Zt·Re Zload / |Zload + Zt|², which holds its digits where |Γ| is close
// to 1 and 1 − |Γ| would cancel. |Zload + Zt| is not 0: Γ was computed.
std::optional<double> AvailablePowerFraction(Complex zload, Complex zt) {
  const double m = Magnitude(Add(zload, zt));
  if (!(m > 0)) return std::nullopt;
  const double q = (((4 * zt.re) / m) * zload.re) / m;
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

void SetReflectionFigures(MatchPoint& point) {
  const Complex zload = *point.zload;
  const Complex zt = *point.zt;
  const std::optional<Complex> gamma = Divide(Subtract(zload, {zt.re, -zt.im}), Add(zload, zt));
  if (!gamma) return;
  point.gamma = gamma;
  const double g = Magnitude(*gamma);
  point.gamma_magnitude = g;
  if (g <= 0.5) {
    if (g > 0) point.return_loss_db = -20 * std::log10(g);
    point.vswr = (1 + g) / (1 - g);
    point.mismatch_loss_db = -DecibelsOfOnePlus(-(g * g));
    return;
  }
  const std::optional<double> q = AvailablePowerFraction(zload, zt);
  if (!q) return;
  // |Γ|² = 1 − q; q ≤ 0 is |Γ| ≥ 1, a load with a negative resistance.
  if (*q < 1) point.return_loss_db = -DecibelsOfOnePlus(-*q);
  if (*q > 0) {
    point.vswr = ((1 + g) * (1 + g)) / *q;
    point.mismatch_loss_db = -10 * std::log10(*q);
  }
}

}  // namespace

MatchPoint MatchAt(const Design& design, double f) {
  MatchPoint point;
  point.f = f;
  point.zload = LoadImpedanceAt(design, f);
  point.zt = TransistorImpedanceAt(design, f);
  // Where Re Zt ≤ 0 the transistor model delivers no power: no reflection figure.
  if (point.zload && point.zt && point.zt->re > 0) SetReflectionFigures(point);
  return point;
}

MatchPoint MatchBetween(Complex zload, Complex zt) {
  MatchPoint point;
  point.zload = zload;
  point.zt = zt;
  if (IsFinite(zload) && IsFinite(zt) && zt.re > 0) SetReflectionFigures(point);
  return point;
}

std::vector<MatchPoint> Sweep(const Design& design, const Band& band) {
  std::vector<MatchPoint> sweep;
  if (!IsValidBand(band)) return sweep;
  sweep.reserve(static_cast<std::size_t>(band.points));
  for (int i = 0; i < band.points; ++i) sweep.push_back(MatchAt(design, BandFrequency(band, i)));
  return sweep;
}

}  // namespace brevanto::check
