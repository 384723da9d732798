// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/three_digits.h"

namespace brevanto {
namespace {

using testing::ShowsAs;

// Pins the unit conversions between MHz, nH, pF and ohm, including the program's own value of pi
// and results that must be absent when a divisor is 0.
TEST(AngularFactor, UsesTheProgramsOwnPi) {
  EXPECT_EQ(AngularFactor(1), 2 * 3.14159265358979);
  EXPECT_NE(AngularFactor(1), 2 * std::numbers::pi);
  const double library = (2 * std::numbers::pi) * 144;
  // Doubles near 905 lie 1.14e-13 apart, so the gap is eight steps, 9.1e-13. The tolerance is
  // under one step and admits no other value.
  EXPECT_NEAR(library - AngularFactor(144), 9.1e-13, 0.1e-13);
}

// Capacitive reactance is negative: −1000000 / (628.3 · 100) = −15.9 ohm.
TEST(Conversions, ReactancesAtAKnownFrequency) {
  const double w100 = AngularFactor(100);
  EXPECT_TRUE(ShowsAs(InductiveReactance(w100, 1000), 628));
  EXPECT_TRUE(ShowsAs(CapacitiveReactance(w100, 100).value(), -15.9));
  // A negative capacitance is an inductive output.
  EXPECT_TRUE(ShowsAs(CapacitiveReactance(AngularFactor(144), -118).value(), 9.37));
  EXPECT_TRUE(ShowsAs(CapacitanceFromReactance(w100, -15.9154943).value(), 100));
  EXPECT_TRUE(ShowsAs(InductanceFromReactance(w100, 628.318531).value(), 1000));
}

// Exact equality fixes the order of the products, since another grouping could change the last
// bit.
TEST(Conversions, InductiveReactanceAppliesTheMilliFactorLast) {
  const double w = AngularFactor(144);
  EXPECT_EQ(InductiveReactance(w, 42.6), (w * 42.6) * 0.001);
}

TEST(Conversions, ZeroDivisorsGiveNothing) {
  const double w = AngularFactor(144);
  EXPECT_FALSE(CapacitiveReactance(w, 0));
  EXPECT_FALSE(CapacitiveReactance(0, 100));
  EXPECT_FALSE(CapacitanceFromReactance(w, 0));
  EXPECT_FALSE(InductanceFromReactance(0, 5));
  // w·C can vanish by underflow although neither factor is 0.
  EXPECT_FALSE(CapacitiveReactance(1e-200, 1e-200));
}

}  // namespace
}  // namespace brevanto
