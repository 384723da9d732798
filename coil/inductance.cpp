// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/inductance.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "coil/root_search.h"

namespace brevanto::coil {

namespace {
constexpr double kRelativeStep = 1e-13;
}  // namespace

std::optional<double> Inductance(const Geometry& g, double turns) {
  const std::optional<HelixLayout> layout = LayoutFor(g);
  if (!layout) return std::nullopt;
  return HelixAtPitch(*layout, g.pitch).Inductance(turns);
}

TurnsForTarget TurnsFor(const Geometry& g, double target_nh) {
  if (CheckGeometry(g) != InputRule::kKept) return {CoilReason::kRefusedInput, 0};
  const std::optional<HelixLayout> layout = LayoutFor(g);
  if (!layout) return {CoilReason::kOutOfRange, 0};
  return TurnsFor(g, *layout, target_nh);
}

TurnsForTarget TurnsFor(const Geometry& g, const HelixLayout& layout, double target_nh) {
  if (CheckGeometry(g) != InputRule::kKept) return {CoilReason::kRefusedInput, 0};
  if (!(std::isfinite(target_nh) && target_nh > 0)) return {CoilReason::kTargetNotPositive, 0};
  HelixAtPitch helix(layout, g.pitch);
  const std::optional<double> one = helix.Inductance(1);
  if (!one) return {CoilReason::kOutOfRange, 0};
  // A wider pitch raises the inductance of one turn: only a smaller former helps.
  if (*one > target_nh) return {CoilReason::kLessThanOneTurn, 0};
  if (*one == target_nh) return {CoilReason::kWound, 1};

  // L(N) grows with N: whole turns until the target is passed, then the real N between the
  // last two. Each whole turn's share of the integral is summed once.
  double lo = 1;
  double at_lo = *one;
  double hi = 2;
  double at_hi = 0;
  for (;;) {
    if (hi > kMostTurns) return {CoilReason::kOutOfRange, 0};
    const std::optional<double> l = helix.Inductance(hi);
    if (!l) return {CoilReason::kOutOfRange, 0};
    at_hi = *l;
    if (at_hi >= target_nh) break;
    lo = hi;
    at_lo = at_hi;
    hi = hi + 1;
  }
  const auto gap = [&](double n) -> std::optional<double> {
    const std::optional<double> l = helix.Inductance(n);
    if (!l) return std::nullopt;
    return *l - target_nh;
  };
  const std::optional<double> turns =
      FindRoot(gap, {lo, at_lo - target_nh, hi, at_hi - target_nh}, kRelativeStep);
  if (!turns) return {CoilReason::kOutOfRange, 0};
  return {CoilReason::kWound, *turns};
}

}  // namespace brevanto::coil
