// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physical constants of the coil figures, in SI units. The formulas work in metres,
// henries and hertz; the public functions take and give the calculator's mm, nH, pF and MHz.
#include "calc/units.h"

namespace brevanto::coil {

inline constexpr double kMu0 = (4 * kPi) * 1e-7;                               // H/m
inline constexpr double kLightSpeed = 299792458.0;                             // m/s
inline constexpr double kEpsilon0 = 1 / ((kMu0 * kLightSpeed) * kLightSpeed);  // F/m
inline constexpr double kCopperResistivity = 1.7241e-8;  // Ω·m, annealed, 20 °C
inline constexpr double kMetresPerMm = 1e-3;
inline constexpr double kNanohenriesPerHenry = 1e9;
inline constexpr double kPicofaradsPerFarad = 1e12;
inline constexpr double kHertzPerMegahertz = 1e6;

}  // namespace brevanto::coil
