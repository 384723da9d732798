// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/coils.h"

#include "calc/floating_point_guard.h"
#include "coil/resistance.h"

namespace brevanto::check {

Coils WindCoils(const Design& design) {
  Coils coils;
  coils.l = coil::WindCoil(design.l_coil.geometry, design.l, design.f, design.l_coil.qu);
  coils.rfc = coil::WindCoil(design.rfc_coil.geometry, design.rfc, design.f, design.rfc_coil.qu);
  return coils;
}

std::optional<double> LossResistance(const coil::WoundCoil& wound, const CoilInput& input, double f,
                                     double inductance) {
  if (input.qu) return coil::ResistanceFromQuality(f, inductance, *input.qu);
  if (wound) return wound.figures.r_ac;
  return std::nullopt;
}

}  // namespace brevanto::check
