// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's π and the conversions between inductance (nH), capacitance (pF) and
// reactance (ohm) at a frequency in MHz. w = AngularFactor(f) is the angular frequency
// in 10^6 rad/s, which is where the constants 0.001 and 1000000 come from.
#include <optional>

namespace brevanto {

// The 15-digit value the program has always used; it lies 3.1e-15 below the double
// nearest to π, and every digit shown depends on it, so no library π replaces it.
inline constexpr double kPi = 3.14159265358979;

// w = (2·π)·f
double AngularFactor(double f);

// X = (w·L)·0.001
double InductiveReactance(double w, double l);

// X = −1000000 / (w·C); nothing when w·C is 0.
std::optional<double> CapacitiveReactance(double w, double c);

// C = −1000000 / (w·X); nothing when w·X is 0.
std::optional<double> CapacitanceFromReactance(double w, double x);

// L = (X·1000) / w; nothing when w is 0.
std::optional<double> InductanceFromReactance(double w, double x);

}  // namespace brevanto
