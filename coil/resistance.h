// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coil's loss resistance at f: the skin effect of the straight round wire times
// Medhurst's proximity factor for the turns beside each other; and the unloaded Q.
#include <optional>

#include "coil/geometry.h"

namespace brevanto::coil {

// R(f)/Rdc of a straight round wire of radius a with skin depth δ: Re[(κa/2)·J0(κa)/J1(κa)]
// with κ = (1 − j)/δ, from a/δ ≥ 0. Within 1e-9 of the exact value for every a/δ.
std::optional<double> SkinEffectRatio(double radius_over_depth);

// Φ(l/D, d/p) from Medhurst's measured table, interpolated bilinearly; d/p is clamped to
// [0, 1] and beyond l/D = 10 the rows 10 and ∞ are blended.
double ProximityFactor(double length_over_diameter, double wire_over_pitch);

// Rdc = ρ·lw/(π·d²/4) in ohm for N turns of copper wire of the geometry, leads not included.
std::optional<double> DcResistance(const Geometry& g, double turns);

// Rac = Φ·R(f) in ohm for N turns of copper wire of the geometry at f (MHz).
std::optional<double> AcResistance(const Geometry& g, double turns, double f_mhz);

// Rac = (w·L·0.001)/Q in ohm: the series resistance of L (nH) at f (MHz) with that Q.
std::optional<double> ResistanceFromQuality(double f_mhz, double l_nh, double q);

// Qu = (w·L·0.001)/Rac for L (nH) at f (MHz).
std::optional<double> QualityFromResistance(double f_mhz, double l_nh, double r_ac);

}  // namespace brevanto::coil
