// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/coil.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "coil/helix.h"
#include "coil/inductance.h"
#include "coil/resistance.h"
#include "coil/self_resonance.h"

namespace brevanto::coil {

namespace {

// Qu·(1 − (f/SRF)²), the Q seen through the self-capacitance, below the SRF.
std::optional<double> EffectiveQuality(std::optional<double> qu, double f_mhz,
                                       std::optional<double> srf) {
  // The negated tests also refuse NaN, and f equal to the SRF gives nothing instead of a Q of 0.
  // With Qu 200, f 100 MHz and SRF 200 MHz the ratio is 0.5, so the result is 200·(1 − 0.25) =
  // 150.
  if (!qu || !srf || !(*srf > 0) || !(f_mhz < *srf)) return std::nullopt;
  const double ratio = f_mhz / *srf;
  return *qu * (1 - (ratio * ratio));
}

}  // namespace

WoundCoil WindCoil(const Geometry& g, double target_nh, double f_mhz,
                   std::optional<double> typed_qu) {
  if (CheckGeometry(g) != InputRule::kKept) return {CoilReason::kRefusedInput, {}};
  if (typed_qu && CheckQuality(*typed_qu) != InputRule::kKept) {
    return {CoilReason::kRefusedInput, {}};
  }
  // Built once here and shared by the search for N and both whole-turn searches, since the layout
  // does not change with the pitch.
  const std::optional<HelixLayout> layout = LayoutFor(g);
  if (!layout) return {CoilReason::kOutOfRange, {}};
  const TurnsForTarget found = TurnsFor(g, *layout, target_nh);
  if (!found) return {found.reason, {}};

  CoilFigures c;
  c.turns = found.turns;
  c.length = WindingLength(g, c.turns);
  c.length_over_wire = c.length + g.wire;
  c.wire = WireLength(g, c.turns);
  // These two are plain doubles that cannot be absent, so one that is not finite fails the whole
  // coil. The length over the wire covers the length too.
  if (!(std::isfinite(c.length_over_wire) && std::isfinite(c.wire))) {
    return {CoilReason::kOutOfRange, {}};
  }
  c.c_self = SelfCapacitance(g, c.turns);
  c.srf = SelfResonance(g, c.turns);
  // An absent SRF leaves this false: Rac and Qu are still worked out, and only Qeff stays absent.
  c.above_self_resonance = c.srf && f_mhz >= *c.srf;
  c.r_dc = DcResistance(g, c.turns);
  if (!c.above_self_resonance) {
    if (typed_qu) {
      c.qu = *typed_qu;
      c.r_ac = ResistanceFromQuality(f_mhz, target_nh, *typed_qu);
    } else {
      c.r_ac = AcResistance(g, c.turns, f_mhz);
      if (c.r_ac) c.qu = QualityFromResistance(f_mhz, target_nh, *c.r_ac);
    }
    c.q_eff = EffectiveQuality(c.qu, f_mhz, c.srf);
  }

  // Whole turns, squeezed or spread along the falling branch of L against the pitch.
  const double fewer = std::floor(c.turns);
  const double more = std::ceil(c.turns);
  // A whole N has equal floor and ceiling, and both neighbours stay absent. N = 7.3 tries 7 and 8.
  // N lies between 1 and kMostTurns, so the casts fit an int and the lower count is at least 1.
  if (fewer != more) {
    c.fewer_turns = WholeTurnsFor(g, *layout, static_cast<int>(fewer), target_nh);
    c.more_turns = WholeTurnsFor(g, *layout, static_cast<int>(more), target_nh);
  }
  return {CoilReason::kWound, c};
}

}  // namespace brevanto::coil
