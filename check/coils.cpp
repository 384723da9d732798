// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/coils.h"

#include <cmath>

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "coil/resistance.h"

namespace brevanto::check {

// Winds the design's two inductors, then derives from a wound coil the DC load on the RFC and the
// series resistance that stands for a coil's losses.
Coils WindCoils(const Design& design) {
  Coils coils;
  coils.l = coil::WindCoil(design.l_coil.geometry, design.l, design.f, design.l_coil.qu);
  coils.rfc = coil::WindCoil(design.rfc_coil.geometry, design.rfc, design.f, design.rfc_coil.qu);
  return coils;
}

std::optional<ChokeSupply> ChokeSupplyAt(const Design& design, const PartStress& stress,
                                         const coil::WoundCoil& rfc) {
  if (!rfc || !rfc.figures.r_dc) return std::nullopt;
  ChokeSupply s;
  s.current = stress.ic_peak;
  s.r_dc = *rfc.figures.r_dc;
  s.loss = (s.current * s.current) * s.r_dc;
  const double d = design.rfc_coil.geometry.wire;
  // The default 0.5 mm wire has a section of π·0.25/4 ≈ 0.196 mm², so 1 A gives about 5.1 A/mm².
  const double section = (kPi * (d * d)) / 4;  // mm²
  if (!(section > 0)) return std::nullopt;
  s.density = s.current / section;
  if (!AllFinite({s.current, s.loss, s.density})) return std::nullopt;
  return s;
}

std::optional<double> LossResistance(const coil::WoundCoil& wound, const CoilInput& input, double f,
                                     double inductance) {
  // Tested before the typed Qu, so a measured Q cannot bring back a coil wound above its
  // resonance; a coil that could not be wound passes on to Qu.
  if (wound && wound.figures.above_self_resonance) return std::nullopt;
  if (input.qu) return coil::ResistanceFromQuality(f, inductance, *input.qu);
  if (wound) return wound.figures.r_ac;
  return std::nullopt;
}

}  // namespace brevanto::check
