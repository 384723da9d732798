// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "coil/coil.h"
#include "coil/helix.h"
#include "coil/inductance.h"
#include "coil/whole_turns.h"
#include "support/coil_figures.h"

namespace brevanto::coil {
namespace {

using testing::WithinMillionth;

struct WorkedCoil {
  const char* name;
  Geometry geometry;
  double target;  // nH
  double f;       // MHz
  double turns, length, wire, c_self, srf, r_ac, qu, q_eff;
  WholeTurns fewer, more;
  friend void PrintTo(const WorkedCoil& c, std::ostream* os) { *os << c.name; }
};

constexpr WholeTurnsReach kReached = WholeTurnsReach::kReached;
constexpr WholeTurnsReach kAtMost = WholeTurnsReach::kAtMost;
constexpr WholeTurnsReach kAtLeast = WholeTurnsReach::kAtLeast;

// The four coils of docs/coil.md, from an independent computation to 20 digits.
const WorkedCoil kWorkedCoils[] = {
    // No whole-turn coil reaches the typical L: two close-wound turns give too little, and
    // three give too much at every pitch.
    {"typical_l",
     {1.0, 6, 2.0},
     31.7,
     144,
     2.33279156,
     4.66558312,
     51.5124862,
     0.213721546,
     2092.62960,
     0.0832752033,
     344.418064,
     342.787168,
     {2, 1.0, 30.0329755, kAtMost},
     {3, 5.24945278, 35.2090814, kAtLeast}},
    {"typical_rfc_close_wound",
     {0.5, 4, 0.5},
     42.6,
     144,
     2.97402323,
     1.48701162,
     42.0705509,
     0.151966007,
     2128.54653,
     0.473114158,
     81.4678050,
     81.0949459,
     {2, 0.5, 22.0133188, kAtMost},
     {3, 0.519606594, 42.6, kReached}},
    {"series_l",
     {1.0, 5, 1.5},
     22.9,
     144,
     2.11057441,
     3.16586162,
     39.9091573,
     0.185869084,
     2531.79836,
     0.0873923605,
     237.085161,
     236.318204,
     {2, 1.10854177, 22.9, kReached},
     {3, 4.52346357, 28.4421691, kAtLeast}},
    {"thousand_nh_at_30_mhz",
     {0.4, 5, 0.4},
     1000,
     30,
     19.5142970,
     7.80571880,
     331.144260,
     0.183483459,
     421.606705,
     1.90359372,
     99.0208978,
     98.5195324,
     {19, 0.4, 966.508542, kAtMost},
     {20, 0.416647129, 1000, kReached}},
};

void ExpectWholeTurns(const std::optional<WholeTurns>& got, const WholeTurns& want) {
  ASSERT_TRUE(got);
  EXPECT_EQ(got->turns, want.turns);
  EXPECT_EQ(got->reach, want.reach) << want.turns;
  EXPECT_TRUE(WithinMillionth(got->pitch, want.pitch)) << want.turns;
  EXPECT_TRUE(WithinMillionth(got->l_nh, want.l_nh)) << want.turns;
}

class WorkedCoilTest : public ::testing::TestWithParam<WorkedCoil> {};

TEST_P(WorkedCoilTest, GivesTheWorkedFigures) {
  const WorkedCoil& w = GetParam();
  const WoundCoil coil = WindCoil(w.geometry, w.target, w.f, std::nullopt);
  ASSERT_TRUE(coil);
  const CoilFigures& c = coil.figures;
  EXPECT_TRUE(WithinMillionth(c.turns, w.turns));
  EXPECT_TRUE(WithinMillionth(c.length, w.length));
  EXPECT_TRUE(WithinMillionth(c.length_over_wire, w.length + w.geometry.wire));
  EXPECT_TRUE(WithinMillionth(c.wire, w.wire));
  EXPECT_TRUE(WithinMillionth(c.c_self, w.c_self));
  EXPECT_TRUE(WithinMillionth(c.srf, w.srf));
  EXPECT_TRUE(WithinMillionth(c.r_ac, w.r_ac));
  EXPECT_TRUE(WithinMillionth(c.qu, w.qu));
  EXPECT_TRUE(WithinMillionth(c.q_eff, w.q_eff));
  ExpectWholeTurns(c.fewer_turns, w.fewer);
  ExpectWholeTurns(c.more_turns, w.more);
}

// Wound back, each whole-turn alternative has the inductance it states at its pitch, and one
// that reaches the target does so on the falling branch.
TEST_P(WorkedCoilTest, WholeTurnsHaveTheirStatedInductance) {
  const WorkedCoil& w = GetParam();
  const CoilFigures c = WindCoil(w.geometry, w.target, w.f, std::nullopt).figures;
  const std::optional<HelixLayout> layout = LayoutFor(w.geometry);
  ASSERT_TRUE(layout);
  for (const std::optional<WholeTurns>& alt : {c.fewer_turns, c.more_turns}) {
    ASSERT_TRUE(alt);
    const Geometry g{w.geometry.wire, w.geometry.former, alt->pitch};
    EXPECT_TRUE(WithinMillionth(Inductance(g, alt->turns), alt->l_nh)) << alt->turns;
    const std::optional<double> least = LeastInductancePitch(w.geometry, *layout, alt->turns);
    ASSERT_TRUE(least);
    EXPECT_LE(alt->pitch, *least) << alt->turns;
  }
}

INSTANTIATE_TEST_SUITE_P(Coil, WorkedCoilTest, ::testing::ValuesIn(kWorkedCoils),
                         [](const auto& info) { return info.param.name; });

// A measured Qu replaces the computed one: Rac follows from it, Qeff from it and the SRF.
TEST(TypedQu, ReplacesTheComputedQAndResistance) {
  const WoundCoil computed = WindCoil({1.0, 6, 2.0}, 31.7, 144, std::nullopt);
  const WoundCoil typed = WindCoil({1.0, 6, 2.0}, 31.7, 144, 150.0);
  ASSERT_TRUE(computed && typed);
  EXPECT_EQ(typed.figures.qu, 150.0);
  // XL = 28.68148429 ohm at 144 MHz.
  EXPECT_TRUE(WithinMillionth(typed.figures.r_ac, 28.68148429 / 150));
  const double ratio = 144 / 2092.62960;
  EXPECT_TRUE(WithinMillionth(typed.figures.q_eff, 150 * (1 - ratio * ratio)));
  // The winding does not depend on how its Q was found.
  EXPECT_EQ(typed.figures.turns, computed.figures.turns);
  EXPECT_EQ(typed.figures.srf, computed.figures.srf);
}

// At or above its self-resonance a coil is capacitive at f: it has no Rac, Qu or Qeff of an
// inductor, measured or not; the winding and its SRF stay.
TEST(SelfResonance, AtAndAboveItTheCoilHasNoFiguresOfAnInductor) {
  const WoundCoil below = WindCoil({0.4, 5, 0.4}, 1000, 400, std::nullopt);
  ASSERT_TRUE(below);
  EXPECT_FALSE(below.figures.above_self_resonance);
  EXPECT_TRUE(below.figures.q_eff && *below.figures.q_eff > 0);
  const double srf = *below.figures.srf;
  for (const double f : {srf, 430.0}) {
    for (const std::optional<double> qu : {std::optional<double>{}, std::optional<double>{150}}) {
      const WoundCoil above = WindCoil({0.4, 5, 0.4}, 1000, f, qu);
      ASSERT_TRUE(above) << f;
      EXPECT_TRUE(above.figures.above_self_resonance) << f;
      EXPECT_EQ(above.figures.srf, srf);
      EXPECT_TRUE(above.figures.r_dc);
      EXPECT_FALSE(above.figures.r_ac || above.figures.qu || above.figures.q_eff) << f;
    }
  }
}

}  // namespace
}  // namespace brevanto::coil
