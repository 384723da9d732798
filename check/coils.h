// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design's L and RFC wound as coils at the design frequency, each on its own geometry,
// and the supply current the RFC carries as well.
#include <optional>

#include "check/design.h"
#include "check/stress.h"
#include "coil/coil.h"

namespace brevanto::check {

// The collector's supply current through the RFC: at least Ic picco, as in class A.
struct ChokeSupply {
  double current = 0;  // A, at least
  double r_dc = 0;     // ohm
  double loss = 0;     // W, current²·Rdc, at least
  double density = 0;  // A/mm², current/(π·d²/4)
};

// Above this density the RFC's wire heats: a thicker wire is needed.
inline constexpr double kMostChokeDensity = 15;  // A/mm²

struct Coils {
  coil::WoundCoil l;
  coil::WoundCoil rfc;
  std::optional<ChokeSupply> rfc_supply;  // with the part stress and a wound RFC
};

Coils WindCoils(const Design& design);

// Nothing without a wound RFC or where a figure is not finite.
std::optional<ChokeSupply> ChokeSupplyAt(const Design& design, const PartStress& stress,
                                         const coil::WoundCoil& rfc);

// The series resistance (ohm) through which a coil loses power at f: from the typed Qu
// when there is one, which needs no winding, otherwise the wound coil's Rac. Nothing for
// a coil wound above its self-resonance: at f it is no inductor.
std::optional<double> LossResistance(const coil::WoundCoil& wound, const CoilInput& input, double f,
                                     double inductance);

}  // namespace brevanto::check
