// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter/cutoff.h"

#include <algorithm>
#include <cmath>

#include "calc/floating_point_guard.h"
#include "filter/prototype.h"

namespace brevanto::filter {

namespace {

// Finds how far above the pass band the filter's cutoff can sit, and the lowest order that leaves
// enough room. ChooseOrder tests orders through Headroom, which gets the point of required loss
// from AttenuationEdge. The caller then turns the headroom of the order found into a frequency
// with IdealCutoff.
constexpr double kLn10 = 2.302585092994045684;

}  // namespace

double AttenuationEdge(int n, double a2_db, double epsilon2) {
  const double ratio = std::expm1((a2_db * kLn10) / 10) / epsilon2;
  return std::cosh(std::acosh(std::sqrt(ratio)) / n);
}

// The square root shares the room equally between both promises: if 2·f_lo/(Ω_A·f_hi) is 1.21, fc
// = 1.1·f_hi puts the A2 point at 2·f_lo/1.1.
double Headroom(int n, double a2_db, double epsilon2, double f_lo, double f_hi) {
  return std::sqrt((2 * f_lo) / (AttenuationEdge(n, a2_db, epsilon2) * f_hi));
}

OrderChoice ChooseOrder(int chosen, double a2_db, double epsilon2, double f_lo, double f_hi) {
  OrderChoice choice;
  if (chosen != 0) {
    choice.n = chosen;
    choice.short_of_margin = Headroom(chosen, a2_db, epsilon2, f_lo, f_hi) < kMarginMin;
  } else {
    choice.n = kOrders[std::size(kOrders) - 1];
    choice.short_of_margin = true;
    for (const int n : kOrders) {
      if (Headroom(n, a2_db, epsilon2, f_lo, f_hi) >= kMarginMin) {
        choice.n = n;
        choice.short_of_margin = false;
        break;
      }
    }
  }
  if (choice.short_of_margin) {
    choice.short_attenuation_db = IdealLossDb(choice.n, epsilon2, (2 * f_lo) / (f_hi * kMarginMin));
  }
  return choice;
}

double IdealCutoff(double headroom, double f_hi) {
  return f_hi * std::max(kMarginMin, headroom);
}

}  // namespace brevanto::filter
