// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/losses.h"

#include <cmath>

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "check/branches.h"
#include "coil/geometry.h"

namespace brevanto::check {

// A missing filter_w ends the calculation, with or without a ladder; a given one counts only when
// there is a ladder. The capacitors' Q is checked before it is used as a divisor.
std::optional<Losses> LossesAt(const Design& design, const PartStress& stress, const Coils& coils,
                               std::optional<double> filter_w) {
  if (!design.po || !(*design.po > 0) || !filter_w) return std::nullopt;
  const double po = *design.po;
  if (coil::CheckQuality(design.q_c1) != coil::InputRule::kKept ||
      coil::CheckQuality(design.q_c2) != coil::InputRule::kKept) {
    return std::nullopt;
  }
  const std::optional<double> rac_l = LossResistance(coils.l, design.l_coil, design.f, design.l);
  const std::optional<double> rac_rfc =
      LossResistance(coils.rfc, design.rfc_coil, design.f, design.rfc);
  const std::optional<Branches> b = BranchesAt(design, design.f);
  if (!rac_l || !rac_rfc || !b) return std::nullopt;

  // Each capacitor loses through its own reactance, not through that of its Lpar.
  const double il2 = stress.il_rms * stress.il_rms;
  const double ic2_2 = stress.ic2_rms * stress.ic2_rms;
  const double irfc2 = stress.irfc_rms * stress.irfc_rms;
  Losses p;
  p.p_l = il2 * *rac_l;
  p.p_rfc = irfc2 * *rac_rfc;
  if (coils.rfc_supply) p.p_rfc_dc = coils.rfc_supply->loss;
  // C1 is in series with L and carries the same current. With 2 A rms, 50 ohm and a Q of 500 it
  // loses 4·50/500 = 0.4 W.
  p.p_c1 = (il2 * std::abs(b->xc1)) / design.q_c1;
  p.p_c2 = (ic2_2 * std::abs(b->xc2)) / design.q_c2;
  p.total = ((p.p_l + p.p_rfc) + p.p_c1) + p.p_c2;
  if (design.network.ladder) {
    p.p_filter = *filter_w;
    p.total += p.p_filter;
  }
  const double delivered_and_lost = po + p.total;
  if (!(delivered_and_lost > 0)) return std::nullopt;
  // For Po = 10 W and a total of 0.5 W the efficiency is 10/10.5, about 0.952, and the insertion
  // loss about 0.21 dB.
  p.efficiency = po / delivered_and_lost;
  const double lost_over_delivered = p.total / po;
  p.insertion_loss_db = 10 * std::log10(1 + lost_over_delivered);
  // The filter's loss is not listed because it is part of the total, which is tested here.
  if (!AllFinite({p.p_l, p.p_rfc, p.p_c1, p.p_c2, p.total, p.efficiency, p.insertion_loss_db})) {
    return std::nullopt;
  }
  return p;
}

}  // namespace brevanto::check
