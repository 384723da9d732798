// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design's L and RFC wound as coils at the design frequency, each on its own geometry.
#include "check/design.h"
#include "coil/coil.h"

namespace brevanto::check {

struct Coils {
  coil::WoundCoil l;
  coil::WoundCoil rfc;
};

Coils WindCoils(const Design& design);

// The series resistance (ohm) through which a coil loses power at f: from the typed Qu
// when there is one, which needs no winding, otherwise the wound coil's Rac.
std::optional<double> LossResistance(const coil::WoundCoil& wound, const CoilInput& input, double f,
                                     double inductance);

}  // namespace brevanto::check
