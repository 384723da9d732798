// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole turns for a target, as VHF coils are built: M turns squeezed or spread to the pitch
// that gives the target. With M fixed, L falls as the turns are spread from close-wound
// (p = d) to the least-inductance pitch (near 0.7·D for a few turns; D when it falls all
// the way) and rises beyond it. Only the falling branch is offered: when even close-wound
// turns give too little, or the least inductance is still too much, the builder is told
// how far off M turns stay.
#include <optional>

#include "coil/geometry.h"
#include "coil/helix.h"

namespace brevanto::coil {

// How M whole turns meet the target.
enum class WholeTurnsReach {
  kReached,  // at the pitch, on the falling branch
  kAtMost,   // close-wound, and still below the target
  kAtLeast,  // at the least-inductance pitch, and still above the target
};

struct WholeTurns {
  int turns = 0;
  double pitch = 0;  // mm
  double l_nh = 0;   // L at that pitch: the target when reached
  WholeTurnsReach reach = WholeTurnsReach::kReached;
};

// The pitch between d and D where M turns have their least inductance, found between
// them as the root of dL/dp (d when L rises from close-wound on, D when it falls all the
// way).
std::optional<double> LeastInductancePitch(const Geometry& g, const HelixLayout& layout, int turns);

// M ≥ 1 whole turns of g's wire on g's former (its pitch is not used) for the target (nH).
// Nothing when a figure leaves the range of doubles.
std::optional<WholeTurns> WholeTurnsFor(const Geometry& g, const HelixLayout& layout, int turns,
                                        double target_nh);

}  // namespace brevanto::coil
