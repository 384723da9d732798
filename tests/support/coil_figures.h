// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coils' worked figures are given to nine significant digits and are compared with a
// relative tolerance of 1e-6; every figure of a coil is finite or absent.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "coil/coil.h"

namespace brevanto::testing {

inline constexpr double kCoilTolerance = 1e-6;

inline ::testing::AssertionResult WithinMillionth(std::optional<double> got, double want) {
  if (!got) return ::testing::AssertionFailure() << "absent, expected " << want;
  if (std::fabs(*got - want) <= kCoilTolerance * std::fabs(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << *got << " is not within 1e-6 of " << want;
}

inline bool FiniteOrAbsent(std::optional<double> x) {
  return !x || std::isfinite(*x);
}

inline bool FiniteOrAbsent(const std::optional<coil::WholeTurns>& w) {
  return !w || (std::isfinite(w->pitch) && w->turns >= 1);
}

inline bool AllFiguresFinite(const coil::WoundCoil& c) {
  if (!c) return true;
  const coil::CoilFigures& f = c.figures;
  return std::isfinite(f.turns) && std::isfinite(f.length) && std::isfinite(f.length_over_wire) &&
         std::isfinite(f.wire) && FiniteOrAbsent(f.c_self) && FiniteOrAbsent(f.srf) &&
         FiniteOrAbsent(f.r_ac) && FiniteOrAbsent(f.qu) && FiniteOrAbsent(f.q_eff) &&
         FiniteOrAbsent(f.fewer_turns) && FiniteOrAbsent(f.more_turns);
}

}  // namespace brevanto::testing
