// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sizing.h"

#include <gtest/gtest.h>

#include "support/three_digits.h"

namespace brevanto {
namespace {

using testing::ShowsAs;
// Checks the sizing of the choke and the collector inductor from the transistor's output
// resistance, for both transistor models. Table cases compare the two inductances to three digits,
// and the last test expects a named limit where no finite size exists. A zero RL separates the
// models: the parallel one gives two zero inductances as a valid result, the series one reports a
// limit.
constexpr TransistorModel kParallel = TransistorModel::ParallelModel;
constexpr TransistorModel kSeries = TransistorModel::SeriesModel;

// The meaning of second follows the model: CL in pF for the parallel one, XL in ohm for the series
// one.
struct SizingCase {
  const char* name;
  TransistorModel model;
  double f, rl, second;
  double rfc, l;
};

class Sizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(Sizing, ChokeAndInductor) {
  const SizingCase& c = GetParam();
  const ChokeAndInductor r = SizeChokeAndInductor(c.model, c.f, c.rl, c.second);
  ASSERT_TRUE(r);
  EXPECT_TRUE(ShowsAs(r.rfc, c.rfc));
  EXPECT_TRUE(ShowsAs(r.l, c.l));
}

// The 42.6 nH choke is 38.5 ohm at 144 MHz, seven times the 5.5 ohm RL. The series pair 2.99 and
// 2.74 gives the same choke, as (2.99² + 2.74²) / 2.99 is also 5.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, Sizing,
    ::testing::Values(SizingCase{"parallel_144MHz", kParallel, 144, 5.5, -118, 42.6, 31.7},
                      SizingCase{"series_144MHz", kSeries, 144, 2.99, 2.74, 42.6, 22.9},
                      SizingCase{"parallel_100MHz", kParallel, 100, 10, 50, 111, 124},
                      SizingCase{"series_100MHz", kSeries, 100, 10, -5, 139, 141},
                      // The second combination meets the zero-denominator guard.
                      SizingCase{"parallel_zero_RL", kParallel, 144, 0, -118, 0, 0},
                      // Exactly one of f and RL negative turns both inductances negative.
                      SizingCase{"negative_RL", kParallel, 144, -5.5, -118, -42.6, -40.6},
                      SizingCase{"negative_f_and_RL", kParallel, -144, -5.5, -118, 42.6, 31.7},
                      // Open branches, a CL of 0 pF or an XL of 0 ohm, leave RL alone.
                      SizingCase{"parallel_no_CL", kParallel, 144, 5.5, 0, 42.6, 47.7},
                      SizingCase{"series_no_XL", kSeries, 144, 5.5, 0, 42.6, 47.7}),
    [](const auto& info) { return std::string(info.param.name); });

// This holds for the parallel model, where only CL changes here; in the series model XL alters the
// equivalent parallel resistance and so the choke.
TEST(SizingRules, ChokeDependsOnlyOnTheResistanceAndFrequency) {
  const ChokeAndInductor a = SizeChokeAndInductor(kParallel, 144, 5.5, -118);
  const ChokeAndInductor b = SizeChokeAndInductor(kParallel, 144, 5.5, 50);
  EXPECT_EQ(a.rfc, b.rfc);
  EXPECT_NE(a.l, b.l);
}

TEST(SizingLimits, AreReportedNotComputed) {
  EXPECT_EQ(SizeChokeAndInductor(kSeries, 144, 0, 2.74).limit, SizingLimit::SeriesResistanceZero);
  // With XL also 0 the conversion would be 0/0, yet the same limit is expected.
  EXPECT_EQ(SizeChokeAndInductor(kSeries, 144, 0, 0).limit, SizingLimit::SeriesResistanceZero);
  EXPECT_EQ(SizeChokeAndInductor(kParallel, 0, 5.5, -118).limit, SizingLimit::NotFinite);
  EXPECT_EQ(SizeChokeAndInductor(kSeries, 0, 2.99, 2.74).limit, SizingLimit::NotFinite);
  EXPECT_EQ(SizeChokeAndInductor(kParallel, 144, 1e307, -118).limit, SizingLimit::NotFinite);
  // 1e200 is finite but its square is not.
  EXPECT_EQ(SizeChokeAndInductor(kSeries, 144, 1e200, 1).limit, SizingLimit::NotFinite);
}

}  // namespace
}  // namespace brevanto
