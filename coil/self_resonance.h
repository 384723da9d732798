// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a coil stops being an inductance: its self-capacitance, and its first
// self-resonance as a helical transmission line (Knight's air-core model). The lumped
// 1/(2π√(L·C)) with the self-capacitance misses measured coils by 5 to 43 % and is not used.
#include <optional>

#include "coil/geometry.h"

namespace brevanto::coil {

// K_N of a current sheet whose length over diameter is l/D > 0, from the complete elliptic
// integrals; it weighs the permittivity inside the helix against that outside. Nothing
// where l/D is too small or too large for the integrals' modulus.
std::optional<double> Nagaoka(double length_over_diameter);

// C = (4·ε0·l/π)·(1 + kc)/cos²ψ in pF, for N turns of the geometry.
std::optional<double> SelfCapacitance(const Geometry& g, double turns);

// The first self-resonant frequency in MHz of a helix of length over diameter l/D wound
// from `wire_mm` of wire: VF·c/(2·lw), VF the velocity factor along the wire.
std::optional<double> HelixSelfResonance(double length_over_diameter, double wire_mm);

// The same for N turns of the geometry.
std::optional<double> SelfResonance(const Geometry& g, double turns);

}  // namespace brevanto::coil
