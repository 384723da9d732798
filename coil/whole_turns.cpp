// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/whole_turns.h"

#include "calc/floating_point_guard.h"
#include "coil/root_search.h"

namespace brevanto::coil {

namespace {

constexpr double kRelativeStep = 1e-13;
// The least-inductance pitch sits where L is flat: a billionth of the pitch moves L by far
// less than a billionth, and the pitch itself is given to six digits.
constexpr double kLeastPitchStep = 1e-10;

// The least-inductance pitch from the slopes at both ends, already known.
std::optional<double> LeastPitchBetween(const HelixLayout& layout, int turns, double closest,
                                        const HelixValue& at_closest, double widest,
                                        const HelixValue& at_widest) {
  if (at_closest.slope >= 0) return closest;
  if (at_widest.slope <= 0) return widest;
  // Newton's steps on dL/dp = 0 with d²L/dp².
  const auto slope = [&](double pitch) -> std::optional<ValueAndSlope> {
    const std::optional<HelixValue> v =
        WholeTurnsInductance(layout, turns, pitch, HelixOrder::kCurvature);
    if (!v) return std::nullopt;
    return ValueAndSlope{v->slope, v->curvature};
  };
  return FindRootWithSlope(slope, {closest, at_closest.slope, widest, at_widest.slope},
                           kLeastPitchStep);
}

}  // namespace

std::optional<double> LeastInductancePitch(const Geometry& g, const HelixLayout& layout,
                                           int turns) {
  const double closest = g.wire;
  const double widest = MeanDiameter(g);
  const std::optional<HelixValue> at_closest =
      WholeTurnsInductance(layout, turns, closest, HelixOrder::kSlope);
  const std::optional<HelixValue> at_widest =
      WholeTurnsInductance(layout, turns, widest, HelixOrder::kSlope);
  if (!at_closest || !at_widest) return std::nullopt;
  return LeastPitchBetween(layout, turns, closest, *at_closest, widest, *at_widest);
}

std::optional<WholeTurns> WholeTurnsFor(const Geometry& g, const HelixLayout& layout, int turns,
                                        double target_nh) {
  const double closest = g.wire;
  const double widest = MeanDiameter(g);
  const std::optional<HelixValue> at_closest =
      WholeTurnsInductance(layout, turns, closest, HelixOrder::kSlope);
  if (!at_closest) return std::nullopt;
  if (at_closest->l_nh < target_nh) {
    return WholeTurns{turns, closest, at_closest->l_nh, WholeTurnsReach::kAtMost};
  }
  const std::optional<HelixValue> at_widest =
      WholeTurnsInductance(layout, turns, widest, HelixOrder::kSlope);
  if (!at_widest) return std::nullopt;
  // Where even D gives no more than the target, the branch that rises toward D stays below
  // it, so the one crossing lies on the falling branch: no need to find its end.
  double falls_to = widest;
  double at_falls_to = at_widest->l_nh;
  if (at_widest->l_nh > target_nh) {
    const std::optional<double> least =
        LeastPitchBetween(layout, turns, closest, *at_closest, widest, *at_widest);
    if (!least) return std::nullopt;
    const std::optional<HelixValue> at_least =
        WholeTurnsInductance(layout, turns, *least, HelixOrder::kValue);
    if (!at_least) return std::nullopt;
    if (at_least->l_nh > target_nh) {
      return WholeTurns{turns, *least, at_least->l_nh, WholeTurnsReach::kAtLeast};
    }
    falls_to = *least;
    at_falls_to = at_least->l_nh;
  }
  const auto gap = [&](double pitch) -> std::optional<ValueAndSlope> {
    const std::optional<HelixValue> v =
        WholeTurnsInductance(layout, turns, pitch, HelixOrder::kSlope);
    if (!v) return std::nullopt;
    return ValueAndSlope{v->l_nh - target_nh, v->slope};
  };
  const std::optional<double> pitch = FindRootWithSlope(
      gap, {closest, at_closest->l_nh - target_nh, falls_to, at_falls_to - target_nh},
      kRelativeStep);
  if (!pitch) return std::nullopt;
  return WholeTurns{turns, *pitch, target_nh, WholeTurnsReach::kReached};
}

}  // namespace brevanto::coil
