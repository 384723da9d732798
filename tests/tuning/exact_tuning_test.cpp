// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/exact_tuning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "check/match.h"
#include "check/network.h"
#include "check/worked_designs.h"
#include "support/three_digits.h"
#include "tuning/worked_tuning.h"

namespace brevanto::tuning {
namespace {

using check::testing::RoundsTo;
using check::testing::TypicalParallel;
using check::testing::TypicalSeries;
using tuning::testing::Driver;

TEST(ExactTuning, TheDesignItselfTunesToTheCalculatorsOwnMatch) {
  const ExactTuning t = TuneExactly(TypicalParallel(), {}, 144);
  ASSERT_TRUE(t.Matched());
  EXPECT_TRUE(brevanto::testing::ShowsAs(t.c1, 46.4));
  EXPECT_TRUE(brevanto::testing::ShowsAs(t.c2, 57.2));
  const ExactTuning s = TuneExactly(TypicalSeries(), {}, 144);
  ASSERT_TRUE(s.Matched());
  EXPECT_TRUE(brevanto::testing::ShowsAs(s.c1, 62.1));
  EXPECT_TRUE(brevanto::testing::ShowsAs(s.c2, 64.6));
}

// The builds where the typical use's C1* takes its least and its largest value over the grid.
// With the harmonic filter on, a build is tuned into the filter's Zf(f′), the filter as
// built: at f the design itself gives the check's C1 and C2 retuned for the filter, and a
// build of the spread tuned at f′ meets the chain's own conjugate match there.
TEST(ExactTuning, WithTheFilterTheMatchIsIntoTheFilter) {
  constexpr check::Band kBand{144, 146, 21};
  check::Design d = TypicalParallel();
  d.filter = check::FilterInput{};
  check::PrepareNetwork(d, kBand);
  ASSERT_TRUE(d.network.ladder);
  const ExactTuning at_f = TuneExactly(d, {}, 144);
  ASSERT_TRUE(at_f.Matched());
  EXPECT_TRUE(RoundsTo(at_f.c1, "46.5247061"));
  EXPECT_TRUE(RoundsTo(at_f.c2, "56.9317970"));
  // The match into Ro would give other values: the filter is not Ro.
  const ExactTuning into_ro = TuneExactly(TypicalParallel(), {}, 144);
  EXPECT_GT(std::fabs(into_ro.c1 - at_f.c1), 0.05);

  const BuildFactors factors{1.2, 0.8, 1.1, 0.9, 1.3};
  for (const double f : {144.0, 145.0, 146.0}) {
    const ExactTuning t = TuneExactly(d, factors, f);
    ASSERT_TRUE(t.Matched()) << f;
    check::Design tuned = BuildDesign(d, factors);
    tuned.c1 = t.c1;
    tuned.c2 = t.c2;
    const check::MatchPoint point = check::MatchAt(tuned, f);
    ASSERT_TRUE(point.gamma_magnitude) << f;
    EXPECT_LT(*point.gamma_magnitude, 1e-9) << f;  // the chain's conjugate match at f′
  }
}

TEST(ExactTuning, TheTypicalUsesExtremeBuilds) {
  struct Case {
    double f;
    BuildFactors factors;
    const char* c1;
  };
  const Case cases[] = {
      {151.2, {1.2, 1.2, 1.1, 0.9, 1.3}, "33.0921079"},
      {136.8, {0.9, 0.8, 0.9, 1.1, 0.7}, "69.2966467"},
  };
  for (const Case& c : cases) {
    const ExactTuning t = TuneExactly(TypicalParallel(), c.factors, c.f);
    ASSERT_TRUE(t.Matched()) << c.c1;
    EXPECT_TRUE(RoundsTo(t.c1, c.c1));
  }
}

TEST(ExactTuning, C2DoesNotDependOnLAndC1TakesItsError) {
  const ExactTuning low = TuneExactly(TypicalParallel(), {1, 1, 0.9, 1, 1}, 144);
  const ExactTuning high = TuneExactly(TypicalParallel(), {1, 1, 1.1, 1, 1}, 144);
  ASSERT_TRUE(low.Matched() && high.Matched());
  EXPECT_EQ(low.c2, high.c2);
  // More L, less C1 to cancel it: L ±10 % moves C1 by about +14/−11 %.
  const ExactTuning nominal = TuneExactly(TypicalParallel(), {}, 144);
  EXPECT_NEAR(low.c1 / nominal.c1, 1.14, 0.01);
  EXPECT_NEAR(high.c1 / nominal.c1, 0.89, 0.01);
}

// The series model's XL′ is a fixed inductance away from f: never the data sheet's XL
// taken at f′.
TEST(ExactTuning, TheSeriesModelsXlIsAFixedReactance) {
  const ExactTuning t = TuneExactly(TypicalSeries(), {0.8, 1.2, 1, 1, 1}, 150);
  ASSERT_TRUE(t.zt.has_value());
  EXPECT_DOUBLE_EQ(t.zt->re, 2.99 * 0.8);
  EXPECT_DOUBLE_EQ(t.zt->im, ((2.74 * 1.2) * 150) / 144);
  check::Design capacitive = TypicalSeries();
  capacitive.transistor.xl = -2.74;
  const ExactTuning c = TuneExactly(capacitive, {}, 150);
  ASSERT_TRUE(c.zt.has_value());
  EXPECT_DOUBLE_EQ(c.zt->im, (-2.74 * 144) / 150);
}

TEST(ExactTuning, EachBuildWithoutAMatchSaysWhy) {
  check::Design no_power = TypicalParallel();
  no_power.transistor.rl = -5.5;
  struct Case {
    const char* name;
    check::Design design;
    BuildFactors factors;
    double f;
    NoMatchReason reason;
  };
  const Case cases[] = {
      // The first build of the driver's grid that fails: Req 51.9999999997 Ω against Ro 50 Ω.
      {"Req above Ro", Driver(), {1.3, 0.7, 0.9, 0.9, 0.7}, 47.5, NoMatchReason::ReqNotBelowRo},
      {"Req negative", no_power, {}, 144, NoMatchReason::ReqNegative},
      // L so small that C1 would have to be an inductor.
      {"C1 not a capacitance",
       TypicalParallel(),
       {1, 1, 0.01, 1, 1},
       144,
       NoMatchReason::C1NotCapacitance},
      {"no frequency", TypicalParallel(), {}, 0, NoMatchReason::NotFinite},
  };
  for (const Case& c : cases) {
    const ExactTuning t = TuneExactly(c.design, c.factors, c.f);
    EXPECT_EQ(t.no_match, c.reason) << c.name;
    EXPECT_FALSE(t.Matched()) << c.name;
  }
  const ExactTuning driver = TuneExactly(Driver(), {1.3, 0.7, 0.9, 0.9, 0.7}, 47.5);
  EXPECT_TRUE(RoundsTo(driver.req, "51.9999999997"));
  const ExactTuning small_l = TuneExactly(TypicalParallel(), {1, 1, 0.01, 1, 1}, 144);
  ASSERT_TRUE(small_l.failed_capacitance.has_value());
  EXPECT_LT(*small_l.failed_capacitance, 0);
}

}  // namespace
}  // namespace brevanto::tuning
