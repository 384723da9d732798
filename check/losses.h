// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power the network turns into heat when Ro takes Po, to first order: the currents of
// the lossless network (the part stress) through each part's small series resistance.
// Valid while the total loss is small against Po. The RFC's loss is that of its RF
// current; the supply current's loss depends on the class of operation and is left out of
// the total, its least (class A) shown beside it.
#include <optional>

#include "check/coils.h"
#include "check/design.h"
#include "check/stress.h"

namespace brevanto::check {

struct Losses {
  double p_l = 0;                  // W, I_L,rms²·Rac(L)
  double p_rfc = 0;                // W, I_RFC,rms²·Rac(RFC)
  std::optional<double> p_rfc_dc;  // W, the supply current's, at least; not in the total
  double p_c1 = 0;                 // W, I_L,rms²·|XC1|/Q_C1
  double p_c2 = 0;                 // W, I_C2,rms²·|XC2|/Q_C2
  double p_filter = 0;             // W, the harmonic filter's parts together (0 without it)
  double total = 0;                // W
  double efficiency = 0;           // Po/(Po + total), a fraction
  double insertion_loss_db = 0;    // 10·log10(1 + total/Po), at match
};

// Nothing without Po > 0, without a loss resistance for either coil (a coil that cannot be
// wound and has no typed Qu, or one above its self-resonance), with a capacitor's Q not > 0,
// or where a figure is not finite. filter_w is the harmonic filter's own loss, 0 without a
// filter; nothing when a filter coil has no loss resistance, and then no losses at all.
std::optional<Losses> LossesAt(const Design& design, const PartStress& stress, const Coils& coils,
                               std::optional<double> filter_w = 0.0);

}  // namespace brevanto::check
