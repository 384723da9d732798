// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "check/impedance.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

namespace {

// ln 10, for −10·log10(1 − |Γ|²) through log1p: near a match |Γ|² is tiny and 1 − |Γ|²
// would keep few of its digits.
constexpr double kLn10 = 2.302585092994045684;

void SetReflectionFigures(MatchPoint& point) {
  const std::optional<Complex> gamma =
      Divide(Subtract(*point.zload, {point.zt->re, -point.zt->im}), Add(*point.zload, *point.zt));
  if (!gamma) return;
  point.gamma = gamma;
  const double g = Magnitude(*gamma);
  point.gamma_magnitude = g;
  if (g > 0) point.return_loss_db = -20 * std::log10(g);
  if (g < 1) {
    point.vswr = (1 + g) / (1 - g);
    point.mismatch_loss_db = (-10 * std::log1p(-(g * g))) / kLn10;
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

std::vector<MatchPoint> Sweep(const Design& design, const Band& band) {
  std::vector<MatchPoint> sweep;
  if (!IsValidBand(band)) return sweep;
  sweep.reserve(static_cast<std::size_t>(band.points));
  for (int i = 0; i < band.points; ++i) sweep.push_back(MatchAt(design, BandFrequency(band, i)));
  return sweep;
}

}  // namespace brevanto::check
