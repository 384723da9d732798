// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/matching.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/units.h"
#include "support/three_digits.h"

namespace brevanto {
namespace {

using testing::ShowsAs;

// Runs a network through the three calculations in sequence: transistor impedance, collector
// impedance behind the choke, then the two matching capacitors. RunSteps keeps each result, so the
// parameterised suites can compare the intermediate impedances as well as the final match.
// Published-style figures are compared to three digits with ShowsAs, while relations that must
// hold without rounding use exact equality. The tests also keep two outcomes apart: a result whose
// matched is false, and no result at all when a value leaves the double range.
struct Network {
  TransistorParameters transistor;
  double f, rfc, l, ro, lpar;
};

// The three steps in the order the command runs them.
struct Steps {
  Complex zt, zc;
  MatchResult match;
};

// Each value() takes for granted that the step yields a result, so only networks with finite
// figures belong in the tables. A network that cannot be matched still passes through, with
// matched false.
Steps RunSteps(const Network& n) {
  const double w = AngularFactor(n.f);
  Steps s;
  s.zt = TransistorImpedance(n.transistor, w).value();
  s.zc = CollectorImpedance(s.zt, n.rfc, w).value();
  s.match = MatchCapacitors(s.zc, n.l, n.ro, n.lpar, w).value();
  return s;
}

// CL is in pF and Ls in nH; the closing 0 is XL, which belongs to the series model.
constexpr TransistorParameters Parallel(double rl, double cl, double ls) {
  return {TransistorModel::ParallelModel, rl, cl, ls, 0};
}
constexpr TransistorParameters Series(double rl, double xl) {
  return {TransistorModel::SeriesModel, rl, 0, 0, xl};
}

// The figures after the transistor are f, RFC, L, Ro and Lpar. L (nH) and Ro (ohm) are both 50, so
// this network alone would not reveal the two being swapped.
const Network kFirst{Parallel(5.5, -118, 0), 144, 42.6, 50, 50, 6};

struct MatchedCase {
  const char* name;
  Network network;
  Complex zt;
  double req, xeq, c1, c2;
};

class MatchedNetwork : public ::testing::TestWithParam<MatchedCase> {};

TEST_P(MatchedNetwork, GivesCapacitorsAndAConjugateCheck) {
  const MatchedCase& c = GetParam();
  const Steps s = RunSteps(c.network);
  EXPECT_TRUE(ShowsAs(s.zt.re, c.zt.re));
  EXPECT_TRUE(ShowsAs(s.zt.im, c.zt.im));
  EXPECT_TRUE(ShowsAs(s.match.Req, c.req));
  EXPECT_TRUE(ShowsAs(s.match.Xeq, c.xeq));
  // ASSERT stops the case here, because C1 and C2 mean nothing without a match.
  ASSERT_TRUE(s.match.matched);
  // Exact equality holds because L in series adds reactance only and leaves the resistance
  // untouched.
  EXPECT_EQ(s.match.Req, s.zc.re);
  EXPECT_TRUE(ShowsAs(s.match.C1, c.c1));
  EXPECT_TRUE(ShowsAs(s.match.C2, c.c2));
  // The forward impedance is the conjugate of the backward one to twelve digits.
  EXPECT_NEAR(s.match.R, s.match.Req, 1e-12 * std::fabs(s.match.Xeq));
  // Both tolerances scale with Xeq rather than Req, since Req is 0 in zero_RL and would leave no
  // tolerance.
  EXPECT_NEAR(s.match.X, -s.match.Xeq, 1e-12 * std::fabs(s.match.Xeq));
}

// After the network come Zt, Req, Xeq, C1 and C2. In the first case L is 904.78 · 50 · 0.001 =
// 45.2 ohm, which with the collector's 2.62 gives Xeq = 47.9. GoogleTest needs the names unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, MatchedNetwork,
    ::testing::Values(
        MatchedCase{"parallel_144MHz", kFirst, {4.09, 2.40}, 3.59, 47.9, 27.4, 57.2},
        MatchedCase{"with_Ls",
                    {Parallel(5.5, -118, 1), 144, 42.6, 50, 50, 6},
                    {4.09, 3.31},
                    3.44,
                    48.6,
                    26.7,
                    58.1},
        MatchedCase{"positive_CL",
                    {Parallel(5.5, 50, 0), 144, 42.6, 50, 50, 6},
                    {5.18, -1.29},
                    5.44,
                    44.7,
                    32.0,
                    48.3},
        MatchedCase{"series_144MHz",
                    {Series(2.99, 2.74), 144, 42.6, 50, 50, 6},
                    {2.99, 2.74},
                    2.59,
                    48.0,
                    26.1,
                    64.6},
        MatchedCase{"series_100MHz",
                    {Series(10, -5), 100, 100, 100, 50, 6},
                    {10, -5},
                    11.5,
                    59.4,
                    37.8,
                    51.3},
        // RL = 0 shorts the collector: only L and the parasitics are left to match.
        MatchedCase{
            "zero_RL", {Parallel(0, -118, 0), 144, 42.6, 50, 50, 6}, {0, 0}, 0, 45.2, 21.8, 204}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchCapacitors, FirstExampleCollectorImpedanceAndCheck) {
  const Steps s = RunSteps(kFirst);
  EXPECT_TRUE(ShowsAs(s.zc.re, 3.59));
  EXPECT_TRUE(ShowsAs(s.zc.im, 2.62));
  EXPECT_TRUE(ShowsAs(s.match.R, 3.59));
  EXPECT_TRUE(ShowsAs(s.match.X, -47.9));
}

struct UnmatchedCase {
  const char* name;
  Network network;
};

class UnmatchedNetwork : public ::testing::TestWithParam<UnmatchedCase> {};

// Req and Xeq must be filled in even without a match. The expected Xeq repeats the sum exactly, so
// no tolerance is needed.
TEST_P(UnmatchedNetwork, SaysSoWithReqAndXeqSet) {
  const Network& n = GetParam().network;
  const Steps s = RunSteps(n);
  EXPECT_FALSE(s.match.matched);
  EXPECT_EQ(s.match.Req, s.zc.re);
  EXPECT_EQ(s.match.Xeq, s.zc.im + InductiveReactance(AngularFactor(n.f), n.l));
}

// In load_below_Req, Ro is 3 ohm against a Req of 3.59, so Ro − Req is negative and the root has
// no real value.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnmatchedNetwork,
    ::testing::Values(
        // C1 would be −228 pF.
        UnmatchedCase{"no_series_inductor", {Parallel(5.5, -118, 0), 144, 42.6, 0, 50, 6}},
        UnmatchedCase{"load_below_Req", {Parallel(5.5, -118, 0), 144, 42.6, 50, 3, 6}},
        // A negative resistance: no passive network matches it, and no root is taken.
        UnmatchedCase{"negative_RL", {Parallel(-5.5, -118, 0), 144, 42.6, 50, 50, 6}},
        UnmatchedCase{"negative_RL_series", {Series(-3, 2.74), 144, 42.6, 50, 50, 6}},
        // RL = 0 and Lpar = 0: XC2 is 0, so C2 would be infinite.
        UnmatchedCase{"infinite_C2", {Series(0, 2.74), 144, 42.6, 50, 50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ro − Req is 0 here and would be a divisor; the outcome is still a result, only unmatched.
TEST(MatchCapacitors, LoadEqualToReqIsNoMatch) {
  const double w = AngularFactor(144);
  const MatchResult m = MatchCapacitors({3.5, 2}, 50, 3.5, 6, w).value();
  EXPECT_FALSE(m.matched);
}

TEST(MatchCapacitors, WithoutParasiticsTheCapacitorsTakeTheWholeReactances) {
  const double w = AngularFactor(144);
  const MatchResult m = MatchCapacitors({2.59, 2.75}, 50, 50, 0, w).value();
  ASSERT_TRUE(m.matched);
  const double x2 = (-50.0) * std::sqrt(2.59 / (50 - 2.59));
  // x2 is about −11.7 ohm, so C2 is about 94.6 pF. With Lpar at 0 nothing is taken off x2 first.
  EXPECT_EQ(m.C2, -1000000 / (w * x2));
}

TEST(TransistorImpedance, AbsentCapacitanceIsAnOpenBranch) {
  const double w = AngularFactor(144);
  const Complex zt = TransistorImpedance(Parallel(5.5, 0, 1), w).value();
  EXPECT_EQ(zt, (Complex{5.5, InductiveReactance(w, 1)}));
}

TEST(TransistorImpedance, SeriesModelIsTheTypedPair) {
  EXPECT_EQ(TransistorImpedance(Series(2.99, 2.74), 1).value(), (Complex{2.99, 2.74}));
}

// 1e308 is a valid double, but multiplied by w (about 905) it overflows.
TEST(MatchingLimits, ValuesBeyondTheDoubleRangeGiveNothing) {
  const double w = AngularFactor(144);
  EXPECT_FALSE(TransistorImpedance(Parallel(5.5, -118, 1e308), w));
  EXPECT_FALSE(CollectorImpedance({5, 1}, 1e308, w));
  EXPECT_FALSE(MatchCapacitors({3, 2}, 1e308, 50, 6, w));
  // Ro so small that Ro² + X2² vanishes: the shunt reactance has no value.
  EXPECT_FALSE(MatchCapacitors({0, 2}, 50, 1e-200, 6, w));
}

}  // namespace
}  // namespace brevanto
