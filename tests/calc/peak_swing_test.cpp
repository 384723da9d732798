// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/peak_swing.h"

#include <gtest/gtest.h>

#include "calc/units.h"
#include "support/three_digits.h"

namespace brevanto {
namespace {

using testing::ShowsAs;

// f, Ro, Po, L, RFC, Lpar, C1, C2
constexpr PeakSwingInputs kFirst{144, 50, 10, 50, 42.6, 6, 27.4, 57.2};

// Checks the collector's peak voltage and current for a given output power, then the reasons for
// which no figures are given. A PeakSwingResult tests true when it holds usable figures; otherwise
// its limit names the cause. One suite covers each outcome, and a separate test aims at the exact
// resonance of the C2 branch.
struct PeakCase {
  const char* name;
  PeakSwingInputs in;
  double vce, ic;
};

class Peak : public ::testing::TestWithParam<PeakCase> {};

TEST_P(Peak, CollectorVoltageAndCurrent) {
  const PeakCase& c = GetParam();
  const PeakSwingResult r = PeakSwing(c.in);
  // Without this stop, a refused input would go on to compare figures that were never computed.
  ASSERT_TRUE(r);
  EXPECT_TRUE(ShowsAs(r.vce, c.vce));
  EXPECT_TRUE(ShowsAs(r.ic, c.ic));
}

// In no_C2 the load's peaks are √(2·10·50) = 31.6 V and 0.632 A. That current through C1, Lpar and
// L, 10.3 ohm together, adds 6.5 V in quadrature, giving 32.3 V. Zero power is a valid input with
// zero swing, not a limit.
INSTANTIATE_TEST_SUITE_P(
    Examples, Peak,
    ::testing::Values(
        PeakCase{"first_example", kFirst, 10.4, 2.22},
        // No C2: its branch carries no current, and no resonance is possible.
        PeakCase{"no_C2", {144, 50, 10, 50, 42.6, 6, 27.4, 0}, 32.3, 1.15},
        PeakCase{"100MHz_no_parasitics", {100, 50, 1, 100, 100, 0, 10, 30}, 34.1, 0.281},
        PeakCase{"no_power", {144, 50, 0, 50, 42.6, 6, 27.4, 57.2}, 0, 0},
        // Po and Ro both negative: their product is positive.
        PeakCase{"both_negative", {144, -50, -10, 50, 42.6, 6, 27.4, 57.2}, 10.4, 2.22}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  PeakSwingInputs in;
  PeakSwingLimit limit;
};

class PeakLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PeakLimit, IsReported) {
  EXPECT_EQ(PeakSwing(GetParam().in).limit, GetParam().limit);
}

// The C2 of Lpar = 6 nH at series resonance at 144 MHz: 1e9 / (w² · 6).
const double kResonantC2 = 1 / (((AngularFactor(144) * AngularFactor(144)) * 6) * 1e-9);

// A single negative sign among Po and Ro is refused, while both negative pass in the suite above.
// In huge_power each input is finite, but 1e308 · 50 exceeds the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeakLimit,
    ::testing::Values(
        LimitCase{"zero_load", {144, 0, 10, 50, 42.6, 6, 27.4, 57.2}, PeakSwingLimit::ZeroLoad},
        LimitCase{"negative_power",
                  {144, 50, -10, 50, 42.6, 6, 27.4, 57.2},
                  PeakSwingLimit::OppositeSigns},
        LimitCase{"negative_load",
                  {144, -50, 10, 50, 42.6, 6, 27.4, 57.2},
                  PeakSwingLimit::OppositeSigns},
        LimitCase{
            "zero_frequency", {0, 50, 10, 50, 42.6, 6, 27.4, 57.2}, PeakSwingLimit::NotFinite},
        LimitCase{"zero_C1", {144, 50, 10, 50, 42.6, 6, 0, 57.2}, PeakSwingLimit::NotFinite},
        LimitCase{"zero_RFC", {144, 50, 10, 50, 0, 6, 27.4, 57.2}, PeakSwingLimit::NotFinite},
        LimitCase{
            "huge_power", {144, 50, 1e308, 50, 42.6, 6, 27.4, 57.2}, PeakSwingLimit::NotFinite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeakSwingLimits, ShuntResonanceIsCaughtBeforeDividing) {
  PeakSwingInputs in = kFirst;
  in.c2 = kResonantC2;
  // The factor 1e-9 joins MHz², nH and pF, and the resonant C2 is about 204 pF. Keep the grouping
  // of the products: another one can round differently and miss 0.
  const double den = 1 - ((((AngularFactor(144) * AngularFactor(144)) * 6) * in.c2) * 1e-9);
  // Rounding of the reciprocal may leave den a hair off 0, and then the resonance limit cannot be
  // expected.
  if (den != 0) GTEST_SKIP() << "no double C2 puts this branch exactly at resonance";
  EXPECT_EQ(PeakSwing(in).limit, PeakSwingLimit::ShuntResonance);
}

}  // namespace
}  // namespace brevanto
