// SPDX-License-Identifier: GPL-3.0-or-later
// Geometries that are not coils, targets that cannot be wound, and inputs at the edges of
// the double range: each gives its reason, and nothing is ever infinite or not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "coil/coil.h"
#include "coil/inductance.h"
#include "support/coil_figures.h"

namespace brevanto::coil {
namespace {

// A NaN compares false with every number, so a rule written as "refuse when x <= 0" would let it
// through. The rows that use it hold the checks to the opposite form, which accepts only what is
// proved to be in range.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The geometry is listed as wire, former, pitch. PrintTo makes a failing row print its name, where
// googletest would otherwise fall back on dumping the bytes of the struct.
struct RefusedGeometry {
  const char* name;
  Geometry geometry;
  InputRule rule;
  friend void PrintTo(const RefusedGeometry& c, std::ostream* os) { *os << c.name; }
};

// Several rows break two rules at once and so fix the order of the checks: wire, former, then
// pitch. A pitch of 0 is also below the 1 mm wire, yet must be reported as not positive. The
// infinite wire has an infinite pitch beside it, so no pitch rule can hide it. An infinite pitch
// counts as above the diameter, while an infinite wire or former counts as not positive. The mean
// diameter here is 6 + 1 = 7, so nextafter gives the first double that is too wide.
const RefusedGeometry kRefused[] = {
    {"wire_zero", {0, 6, 2}, InputRule::kWireNotPositive},
    {"wire_negative", {-1, 6, 2}, InputRule::kWireNotPositive},
    {"wire_not_a_number", {kNan, 6, 2}, InputRule::kWireNotPositive},
    {"wire_infinite", {kInf, 6, kInf}, InputRule::kWireNotPositive},
    {"former_zero", {1, 0, 2}, InputRule::kFormerNotPositive},
    {"former_negative", {1, -6, 2}, InputRule::kFormerNotPositive},
    {"former_infinite", {1, kInf, 2}, InputRule::kFormerNotPositive},
    {"wire_and_former_zero_names_the_wire", {0, 0, 2}, InputRule::kWireNotPositive},
    {"pitch_below_wire", {1, 6, 0.999}, InputRule::kPitchBelowWire},
    {"pitch_zero", {1, 6, 0}, InputRule::kPitchNotPositive},
    {"pitch_negative", {1, 6, -2}, InputRule::kPitchNotPositive},
    {"pitch_not_a_number", {1, 6, kNan}, InputRule::kPitchNotPositive},
    {"pitch_above_mean_diameter", {1, 6, std::nextafter(7.0, 8.0)}, InputRule::kPitchAboveDiameter},
    {"pitch_of_a_whole_turn", {1, 6, 21.99}, InputRule::kPitchAboveDiameter},
    {"pitch_infinite", {1, 6, kInf}, InputRule::kPitchAboveDiameter},
};

class RefusedGeometryTest : public ::testing::TestWithParam<RefusedGeometry> {};

// CheckGeometry names the exact rule, while WindCoil folds them all into kRefusedInput. The target
// and frequency are ordinary and no Q is given, so the geometry alone can cause the refusal.
TEST_P(RefusedGeometryTest, BreaksItsRuleAndIsNotWound) {
  const RefusedGeometry& c = GetParam();
  EXPECT_EQ(CheckGeometry(c.geometry), c.rule);
  EXPECT_EQ(WindCoil(c.geometry, 31.7, 144, std::nullopt).reason, CoilReason::kRefusedInput);
}

INSTANTIATE_TEST_SUITE_P(Coil, RefusedGeometryTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return info.param.name; });

// Both pitch limits belong to the allowed range: with d = 1 and D = 6 + 1 = 7, pitches of exactly
// 1 and 7 are kept.
TEST(CheckGeometry, KeepsTheRulesAtTheirEdges) {
  EXPECT_EQ(CheckGeometry({1, 6, 1}), InputRule::kKept);  // close-wound, p = d
  EXPECT_EQ(CheckGeometry({1, 6, 7}), InputRule::kKept);  // p = D
  EXPECT_EQ(CheckGeometry({1.0, 6, 2.0}), InputRule::kKept);
}

// There is no lower floor on Q, so 1e-300 passes. A Q of 0 handed to WindCoil is a given value and
// is refused; only nullopt means that none was measured.
TEST(CheckQuality, OnlyAFiniteNumberAboveZero) {
  for (double q : {0.0, -1.0, kNan, kInf}) {
    EXPECT_EQ(CheckQuality(q), InputRule::kQualityNotPositive) << q;
  }
  EXPECT_EQ(CheckQuality(1e-300), InputRule::kKept);
  EXPECT_EQ(CheckQuality(1000), InputRule::kKept);
  EXPECT_EQ(WindCoil({1.0, 6, 2.0}, 31.7, 144, 0.0).reason, CoilReason::kRefusedInput);
  EXPECT_EQ(WindCoil({1.0, 6, 2.0}, 31.7, 144, -5.0).reason, CoilReason::kRefusedInput);
}

struct Unwound {
  const char* name;
  Geometry geometry;
  double target;
  CoilReason reason;
};

// Geometry and frequency are valid in each row, so the reason must come from the target. The large
// former shows that the one-turn limit moves with the coil: 31.7 nH takes over two turns on 6 mm
// but is less than one turn on 100 mm.
TEST(WindCoil, ATargetThatCannotBeWoundGivesItsReason) {
  const Unwound cases[] = {
      {"target_zero", {1.0, 6, 2.0}, 0, CoilReason::kTargetNotPositive},
      {"target_negative", {1.0, 6, 2.0}, -31.7, CoilReason::kTargetNotPositive},
      {"target_not_a_number", {1.0, 6, 2.0}, kNan, CoilReason::kTargetNotPositive},
      {"target_infinite", {1.0, 6, 2.0}, kInf, CoilReason::kTargetNotPositive},
      // One turn on 6 mm is already several nH.
      {"less_than_one_turn", {1.0, 6, 2.0}, 1, CoilReason::kLessThanOneTurn},
      {"less_than_one_turn_large_former", {2, 100, 2}, 31.7, CoilReason::kLessThanOneTurn},
      {"beyond_ten_thousand_turns", {1.0, 6, 2.0}, 1e15, CoilReason::kOutOfRange},
  };
  for (const Unwound& c : cases) {
    const WoundCoil coil = WindCoil(c.geometry, c.target, 144, std::nullopt);
    EXPECT_FALSE(coil) << c.name;
    EXPECT_EQ(coil.reason, c.reason) << c.name;
  }
}

// One turn of 1 mm wire on 6 mm at a 2 mm pitch is 8.93307199 nH. Between one and two turns
// the single whole turn is offered close-wound, which is as far as it goes: one turn hardly
// changes as it is spread.
TEST(WindCoil, FromOneTurnUp) {
  // This target is rounded to nine digits, hence the tolerance on the turns. The 8.93 below falls
  // about 0.003 nH short of one turn, and that is enough to be refused.
  const WoundCoil one = WindCoil({1.0, 6, 2.0}, 8.93307199, 144, std::nullopt);
  ASSERT_TRUE(one);
  EXPECT_NEAR(one.figures.turns, 1, 1e-8);
  EXPECT_EQ(WindCoil({1.0, 6, 2.0}, 8.93, 144, std::nullopt).reason, CoilReason::kLessThanOneTurn);
  const WoundCoil between = WindCoil({1.0, 6, 2.0}, 22, 144, std::nullopt);
  ASSERT_TRUE(between);
  EXPECT_GT(between.figures.turns, 1);
  EXPECT_LT(between.figures.turns, 2);
  ASSERT_TRUE(between.figures.fewer_turns && between.figures.more_turns);
  const WholeTurns& single = *between.figures.fewer_turns;
  EXPECT_EQ(single.turns, 1);
  EXPECT_EQ(single.reach, WholeTurnsReach::kAtMost);
  EXPECT_EQ(single.pitch, 1.0);
  EXPECT_LT(single.l_nh, 22);
  EXPECT_EQ(between.figures.more_turns->turns, 2);
}

// A whole number of turns has no whole-turn alternatives.
TEST(WindCoil, WholeTurnsOnlyForAFractionOfATurn) {
  // The target is the unrounded inductance of one turn, so the search must return exactly 1. A
  // result off by the last bit would be a fraction of a turn and would bring in the alternatives.
  const std::optional<double> one = Inductance({1.0, 6, 2.0}, 1);
  ASSERT_TRUE(one);
  const WoundCoil coil = WindCoil({1.0, 6, 2.0}, *one, 144, std::nullopt);
  ASSERT_TRUE(coil);
  EXPECT_EQ(coil.figures.turns, 1);
  EXPECT_FALSE(coil.figures.fewer_turns || coil.figures.more_turns);
}

struct Extreme {
  const char* name;
  Geometry geometry;
  double target;
  double f;
};

// Under the sanitized build this also shows that no division by zero is ever made.
TEST(WindCoil, AtTheEdgesOfTheDoubleRangeEveryFigureIsFiniteOrAbsent) {
  // Squaring 1e300 overflows to infinity and squaring 1e-300 underflows to zero, so these rows
  // upset formulas that are harmless at ordinary sizes. The widest pitch is the limit itself, 6 +
  // 1 = 7.
  const Extreme cases[] = {
      {"tiny_wire", {1e-300, 6, 1e-300}, 31.7, 144},
      {"tiny_everything", {1e-300, 1e-300, 1e-300}, 1e-300, 1e-300},
      {"huge_former", {1, 1e300, 2}, 31.7, 144},
      {"huge_everything", {1e300, 1e300, 1e300}, 1e300, 1e300},
      {"huge_target", {1.0, 6, 2.0}, 1e12, 144},
      {"tiny_target_on_tiny_coil", {1e-6, 1e-6, 1e-6}, 1e-9, 144},
      {"thin_wire_on_wide_former", {0.001, 1000, 0.001}, 1e6, 144},
      {"widest_pitch", {1, 6, 7}, 1e4, 144},
      {"f_zero", {1.0, 6, 2.0}, 31.7, 0},
      {"f_negative", {1.0, 6, 2.0}, 31.7, -144},
      {"f_huge", {1.0, 6, 2.0}, 31.7, 1e300},
      {"f_tiny", {1.0, 6, 2.0}, 31.7, 1e-300},
  };
  // Twelve rows with three choices of Q make 36 windings. Whether a coil was wound is not
  // asserted: a refusal passes too, as long as no figure in the result is infinite or NaN.
  for (const Extreme& c : cases) {
    for (const std::optional<double> qu :
         {std::optional<double>{}, std::optional<double>{1e-300}, std::optional<double>{1e300}}) {
      const WoundCoil coil = WindCoil(c.geometry, c.target, c.f, qu);
      EXPECT_TRUE(testing::AllFiguresFinite(coil)) << c.name;
    }
  }
}

}  // namespace
}  // namespace brevanto::coil
