// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/coil.h"

#include <algorithm>
#include <cmath>

#include "calc/floating_point_guard.h"
#include "coil/inductance.h"
#include "coil/resistance.h"
#include "coil/self_resonance.h"

namespace brevanto::coil {

namespace {

// Qu·(1 − (f/SRF)²), the Q seen through the self-capacitance; absent at or above the SRF.
std::optional<double> EffectiveQuality(std::optional<double> qu, double f_mhz,
                                       std::optional<double> srf) {
  if (!qu || !srf || !(*srf > 0) || !(f_mhz < *srf)) return std::nullopt;
  const double ratio = f_mhz / *srf;
  return *qu * (1 - (ratio * ratio));
}

std::optional<WholeTurns> WholeTurnsAt(const Geometry& g, double turns, double target_nh,
                                       double from, double to) {
  const int n = int(turns);
  const std::optional<double> pitch = PitchFor(g, n, target_nh, from, to);
  if (!pitch) return std::nullopt;
  return WholeTurns{n, *pitch};
}

}  // namespace

WoundCoil WindCoil(const Geometry& g, double target_nh, double f_mhz,
                   std::optional<double> typed_qu) {
  if (CheckGeometry(g) != InputRule::kKept) return {CoilReason::kRefusedInput, {}};
  if (typed_qu && CheckQuality(*typed_qu) != InputRule::kKept) {
    return {CoilReason::kRefusedInput, {}};
  }
  const TurnsForTarget found = TurnsFor(g, target_nh);
  if (!found) return {found.reason, {}};

  CoilFigures c;
  c.turns = found.turns;
  c.length = WindingLength(g, c.turns);
  c.length_over_wire = c.length + g.wire;
  c.wire = WireLength(g, c.turns);
  if (!(std::isfinite(c.length_over_wire) && std::isfinite(c.wire))) {
    return {CoilReason::kOutOfRange, {}};
  }
  c.c_self = SelfCapacitance(g, c.turns);
  c.srf = SelfResonance(g, c.turns);
  if (typed_qu) {
    c.qu = *typed_qu;
    c.r_ac = ResistanceFromQuality(f_mhz, target_nh, *typed_qu);
  } else {
    c.r_ac = AcResistance(g, c.turns, f_mhz);
    if (c.r_ac) c.qu = QualityFromResistance(f_mhz, target_nh, *c.r_ac);
  }
  c.q_eff = EffectiveQuality(c.qu, f_mhz, c.srf);

  // Whole turns, squeezed down to close-wound or spread up to a pitch of D (beyond it the
  // winding is no solenoid).
  const double fewer = std::floor(c.turns);
  const double more = std::ceil(c.turns);
  if (fewer != more) {
    if (fewer >= 2) c.fewer_turns = WholeTurnsAt(g, fewer, target_nh, g.wire, g.pitch);
    const double widest = std::max(g.pitch, MeanDiameter(g));
    c.more_turns = WholeTurnsAt(g, more, target_nh, g.pitch, widest);
  }
  return {CoilReason::kWound, c};
}

}  // namespace brevanto::coil
