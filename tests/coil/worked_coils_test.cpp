// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "coil/coil.h"
#include "coil/inductance.h"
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
  std::optional<WholeTurns> fewer, more;
  friend void PrintTo(const WorkedCoil& c, std::ostream* os) { *os << c.name; }
};

// The four coils of docs/coil.md, from an independent computation to 30 digits.
const WorkedCoil kWorkedCoils[] = {
    {"typical_l",
     {1.0, 6, 2.0},
     31.7,
     144,
     2.36993383,
     4.73986765,
     52.3326583,
     0.213652197,
     2069.24164,
     0.0847123941,
     338.574828,
     336.935155,
     std::nullopt,
     WholeTurns{3, 5.6755444}},
    {"typical_rfc_close_wound",
     {0.5, 4, 0.5},
     42.6,
     144,
     2.97357862,
     1.48678931,
     42.0642614,
     0.151972097,
     2128.78466,
     0.473039241,
     81.4807074,
     81.1078727,
     std::nullopt,
     WholeTurns{3, 0.520363006}},
    // Three turns never get down to 22.9 nH before the pitch reaches D.
    {"series_l",
     {1.0, 5, 1.5},
     22.9,
     144,
     2.11897793,
     3.17846689,
     40.0680605,
     0.185784306,
     2524.44442,
     0.0877768758,
     236.046586,
     235.278533,
     WholeTurns{2, 1.10580207},
     std::nullopt},
    {"thousand_nh_at_30_mhz",
     {0.4, 5, 0.4},
     1000,
     30,
     19.5390247,
     7.81560987,
     331.563872,
     0.183559455,
     421.274301,
     1.90497361,
     98.9491708,
     98.4473776,
     std::nullopt,
     WholeTurns{20, 0.415863522}},
};

void ExpectWholeTurns(const std::optional<WholeTurns>& got, const std::optional<WholeTurns>& want) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (!want) return;
  EXPECT_EQ(got->turns, want->turns);
  EXPECT_TRUE(WithinMillionth(got->pitch, want->pitch));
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

// Wound back, each whole-turn alternative gives the target it was found for.
TEST_P(WorkedCoilTest, WholeTurnsGiveTheTarget) {
  const WorkedCoil& w = GetParam();
  const CoilFigures c = WindCoil(w.geometry, w.target, w.f, std::nullopt).figures;
  for (const std::optional<WholeTurns>& alt : {c.fewer_turns, c.more_turns}) {
    if (!alt) continue;
    const Geometry g{w.geometry.wire, w.geometry.former, alt->pitch};
    EXPECT_TRUE(WithinMillionth(Inductance(g, alt->turns), w.target)) << alt->turns;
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
  const double ratio = 144 / 2069.24164;
  EXPECT_TRUE(WithinMillionth(typed.figures.q_eff, 150 * (1 - ratio * ratio)));
  // The winding does not depend on how its Q was found.
  EXPECT_EQ(typed.figures.turns, computed.figures.turns);
  EXPECT_EQ(typed.figures.srf, computed.figures.srf);
}

// At or above its self-resonance a coil is no inductance: Qeff is absent, the rest stays.
TEST(EffectiveQ, AbsentAtAndAboveTheSelfResonance) {
  const WoundCoil below = WindCoil({0.4, 5, 0.4}, 1000, 400, std::nullopt);
  const WoundCoil above = WindCoil({0.4, 5, 0.4}, 1000, 430, std::nullopt);
  ASSERT_TRUE(below && above);
  EXPECT_TRUE(below.figures.q_eff && *below.figures.q_eff > 0);
  ASSERT_TRUE(above.figures.srf && above.figures.qu);
  EXPECT_LT(*above.figures.srf, 430);
  EXPECT_FALSE(above.figures.q_eff);
}

}  // namespace
}  // namespace brevanto::coil
