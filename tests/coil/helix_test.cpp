// SPDX-License-Identifier: GPL-3.0-or-later
// The helix's own inductance against an independent evaluation of its integral (tanh–sinh
// quadrature at 18 digits), and the search for whole turns along the falling branch.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "coil/geometry.h"
#include "coil/helix.h"
#include "coil/inductance.h"
#include "coil/whole_turns.h"

namespace brevanto::coil {
namespace {

struct HelixCase {
  const char* name;
  double turns;
  Geometry geometry;
  double l_nh;
};

TEST(Helix, WithinOneBillionthOfTheIntegral) {
  const HelixCase cases[] = {
      // The check values of docs/coil.md.
      {"one_turn", 1, {1, 6, 2}, 8.9330719878123739},
      {"two_turns", 2, {1, 6, 2}, 25.000304766358487},
      {"three_turns", 3, {1, 6, 2}, 44.094803027721853},
      {"ten_turns", 10, {1, 6, 2}, 198.22635946103584},
      {"two_close_wound", 2, {1, 6, 1}, 30.032975464120853},
      {"three_spread", 3, {1, 6, 5.68}, 35.281705825961484},
      {"twenty_thin_close_wound", 20, {0.5, 4, 0.5}, 606.64580888520190},
      // Partial turns, pitches from close-wound to D, thin and thick wire, many turns.
      {"turn_and_a_half", 1.5, {1, 6, 1}, 19.918149370834722},
      {"spread_to_d", 2.5, {1, 6, 7}, 29.683780798415774},
      {"two_spread_to_d", 2, {1, 6, 7}, 22.762035155292158},
      {"thin_wire_on_a_wide_former", 5.25, {0.1, 20, 0.1}, 1516.0169128964363},
      {"fifty_turns", 50, {1, 10, 2}, 2752.139269179644},
      {"one_thin_close_wound", 1, {0.3, 2, 0.3}, 3.0641725026788619},
      {"thick_wire_on_a_thin_former", 3.7, {2, 1, 2}, 9.5496841719639841},
      {"a_hundred_turns_and_more", 100.3, {0.5, 4, 0.5}, 3568.228417258586},
  };
  for (const HelixCase& c : cases) {
    const std::optional<double> l = Inductance(c.geometry, c.turns);
    ASSERT_TRUE(l) << c.name;
    EXPECT_NEAR(*l, c.l_nh, 1e-9 * c.l_nh) << c.name;
  }
}

// The sum over whole turns and the search over real N agree, and L grows with N.
TEST(Helix, WholeTurnsAndRealTurnsAgree) {
  const Geometry g{1, 6, 2};
  const std::optional<HelixLayout> layout = LayoutFor(g);
  ASSERT_TRUE(layout);
  HelixAtPitch helix(*layout, g.pitch);
  double previous = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::optional<HelixValue> whole = WholeTurnsInductance(*layout, m, g.pitch);
    const std::optional<double> real = helix.Inductance(m);
    ASSERT_TRUE(whole && real) << m;
    EXPECT_NEAR(whole->l_nh, *real, 1e-12 * *real) << m;
    EXPECT_GT(*real, previous) << m;
    previous = *real;
    const std::optional<double> half_more = helix.Inductance(m + 0.5);
    ASSERT_TRUE(half_more);
    EXPECT_GT(*half_more, *real) << m;
  }
  EXPECT_FALSE(helix.Inductance(0.999));
  EXPECT_FALSE(helix.Inductance(kMostTurns + 1));
}

// dL/dp and d²L/dp² of the integral against central differences.
TEST(Helix, SlopeAgainstThePitch) {
  const Geometry g{1, 6, 2};
  const std::optional<HelixLayout> layout = LayoutFor(g);
  ASSERT_TRUE(layout);
  for (const double p : {1.0, 3.0, 5.0, 7.0}) {
    for (const int m : {1, 3, 20}) {
      const double h = 1e-5;
      const std::optional<HelixValue> at = WholeTurnsInductance(*layout, m, p);
      const std::optional<HelixValue> up = WholeTurnsInductance(*layout, m, p + h);
      const std::optional<HelixValue> down = WholeTurnsInductance(*layout, m, p - h);
      ASSERT_TRUE(at && up && down);
      const double difference = (up->l_nh - down->l_nh) / (2 * h);
      EXPECT_NEAR(at->slope, difference, 1e-6 * at->l_nh) << p << " " << m;
      const double bend = (up->slope - down->slope) / (2 * h);
      EXPECT_NEAR(at->curvature, bend, 1e-6 * at->l_nh) << p << " " << m;
    }
  }
}

struct WholeTurnsCase {
  const char* name;
  Geometry geometry;
  int turns;
};

// Over targets from far below to far above what M turns can give, the pitch stays between
// d and the least-inductance pitch, each alternative has the inductance it states, and the
// search ends with the reach the target calls for.
TEST(WholeTurnsFor, StaysOnTheFallingBranchForEveryTarget) {
  const WholeTurnsCase cases[] = {
      {"one_turn", {1, 6, 2}, 1},          {"two_turns", {1, 6, 2}, 2},
      {"three_turns", {1, 6, 2}, 3},       {"thin_wire", {0.5, 4, 0.5}, 3},
      {"twenty_turns", {0.4, 5, 0.4}, 20}, {"thick_wire", {2, 1, 2}, 4},
  };
  for (const WholeTurnsCase& c : cases) {
    const Geometry& g = c.geometry;
    const std::optional<HelixLayout> layout = LayoutFor(g);
    ASSERT_TRUE(layout) << c.name;
    const std::optional<double> least = LeastInductancePitch(g, *layout, c.turns);
    const std::optional<HelixValue> close = WholeTurnsInductance(*layout, c.turns, g.wire);
    ASSERT_TRUE(least && close) << c.name;
    ASSERT_GE(*least, g.wire) << c.name;
    ASSERT_LE(*least, MeanDiameter(g)) << c.name;
    const std::optional<HelixValue> lowest = WholeTurnsInductance(*layout, c.turns, *least);
    ASSERT_TRUE(lowest) << c.name;
    for (double ratio = 0.5; ratio <= 1.5; ratio += 0.03125) {
      const double target = close->l_nh * ratio;
      const std::optional<WholeTurns> w = WholeTurnsFor(g, *layout, c.turns, target);
      ASSERT_TRUE(w) << c.name << " " << ratio;
      EXPECT_EQ(w->turns, c.turns);
      EXPECT_GE(w->pitch, g.wire) << c.name << " " << ratio;
      EXPECT_LE(w->pitch, *least * (1 + 1e-9)) << c.name << " " << ratio;
      switch (w->reach) {
        case WholeTurnsReach::kAtMost:
          EXPECT_LT(close->l_nh, target) << c.name;
          EXPECT_EQ(w->pitch, g.wire);
          EXPECT_EQ(w->l_nh, close->l_nh);
          break;
        case WholeTurnsReach::kAtLeast:
          EXPECT_GT(w->l_nh, target) << c.name;
          EXPECT_NEAR(w->l_nh, lowest->l_nh, 1e-12 * lowest->l_nh) << c.name;
          break;
        case WholeTurnsReach::kReached: {
          EXPECT_EQ(w->l_nh, target);
          const std::optional<HelixValue> at = WholeTurnsInductance(*layout, c.turns, w->pitch);
          ASSERT_TRUE(at);
          EXPECT_NEAR(at->l_nh, target, 1e-11 * target) << c.name << " " << ratio;
          break;
        }
      }
    }
  }
}

// One turn hardly falls as it is spread, and rises soon; more turns fall further, to near
// 0.7·D for a few.
TEST(LeastInductancePitch, WhereTheFallingBranchEnds) {
  const Geometry g{1, 6, 2};
  const std::optional<HelixLayout> layout = LayoutFor(g);
  ASSERT_TRUE(layout);
  const std::optional<double> one = LeastInductancePitch(g, *layout, 1);
  ASSERT_TRUE(one);
  EXPECT_LT(*one, 2);
  const std::optional<double> three = LeastInductancePitch(g, *layout, 3);
  ASSERT_TRUE(three);
  EXPECT_NEAR(*three, 5.24945278, 1e-6 * 5.24945278);
}

}  // namespace
}  // namespace brevanto::coil
