// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/tuning_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "check/worked_designs.h"
#include "tuning/percentile.h"
#include "tuning/split_mix.h"
#include "tuning/worked_tuning.h"

namespace brevanto::tuning {
namespace {

using check::testing::RoundsTo;
using check::testing::TypicalParallel;
using check::testing::TypicalSeries;
using testing::Driver;
using testing::kDriverBand;

// Stands for the return loss of a perfect match in the percentile cases.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The second argument is the place in the sequence for the seed, counted from 1, so a value can be
// had without drawing those before it.
TEST(SplitMix, GivesItsCheckValues) {
  EXPECT_EQ(SplitMix64(1234567, 1), 6457827717110365317u);
  EXPECT_EQ(SplitMix64(1234567, 2), 3203168211198807973u);
  EXPECT_EQ(SplitMix64(1234567, 3), 9817491932198370423u);
}

TEST(Percentile, InterpolatesAndKeepsAPerfectMatchLast) {
  struct Case {
    std::vector<double> sorted;
    double p;
    double expected;
  };
  const Case cases[] = {
      {{7}, 0.05, 7},
      {{1, 2, 3, 4}, 0.5, 2.5},
      {{1, 2, 3, 4, 5}, 0.5, 3},
      {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 0.05, 15},
      {{1, 2, kInf}, 0.5, 2},           // on a finite value
      {{1, 2, kInf, kInf}, 0.5, kInf},  // next to +∞
      {{1, kInf}, 1, kInf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Percentile(c.sorted, c.p), c.expected) << c.sorted.size() << " at " << c.p;
  }
}

void ExpectBuild(const BuildAt& at, double f, BuildFactors k) {
  EXPECT_EQ(at.f, f);
  EXPECT_NEAR(at.factors.rl, k.rl, 1e-12);
  EXPECT_NEAR(at.factors.cl, k.cl, 1e-12);
  EXPECT_NEAR(at.factors.l, k.l, 1e-12);
  EXPECT_NEAR(at.factors.rfc, k.rfc, 1e-12);
  EXPECT_NEAR(at.factors.lpar, k.lpar, 1e-12);
}

TEST(TuningFigures, TheTypicalUse) {
  const check::Design design = TypicalParallel();
  const TuningFigures t = RunTuning(design, check::DefaultBand(design.f), {}, 4);
  // 21 frequencies, 5 levels of RL, 3 each of RFC and Lpar, and 15 combinations of CL and L:
  // 21·5·3·3·15 = 14175.
  EXPECT_EQ(t.grid.builds, 14175);
  EXPECT_EQ(t.grid.failed, 0);
  ASSERT_TRUE(t.grid.c1 && t.grid.c2);
  const TrimmerRange& c1 = *t.grid.c1;
  const TrimmerRange& c2 = *t.grid.c2;
  EXPECT_TRUE(RoundsTo(c1.lo_pf, "33.0921079"));
  // The extremes lie at opposite edges of the band, 144 MHz ±5 %: the least C1 at 151.2 MHz with
  // the larger L, the largest at 136.8 MHz with the smaller.
  ExpectBuild(c1.lo_at, 151.2, {1.2, 1.2, 1.1, 0.9, 1.3});
  EXPECT_TRUE(RoundsTo(c1.hi_pf, "69.2966467"));
  ExpectBuild(c1.hi_at, 136.8, {0.9, 0.8, 0.9, 1.1, 0.7});
  EXPECT_TRUE(RoundsTo(c2.lo_pf, "46.4174703"));
  EXPECT_TRUE(RoundsTo(c2.hi_pf, "71.2416584"));
  // The range asked of the part is the computed one widened by a factor of 1.1 at each end:
  // 33.0921079 / 1.1 = 30.0837345 and 69.2966467 · 1.1 = 76.2263114.
  EXPECT_TRUE(RoundsTo(c1.from_pf, "30.0837345"));
  EXPECT_TRUE(RoundsTo(c1.to_pf, "76.2263114"));
  EXPECT_TRUE(RoundsTo(c2.from_pf, "42.1977003"));
  EXPECT_TRUE(RoundsTo(c2.to_pf, "78.3658242"));
  ASSERT_TRUE(c1.v_peak && c2.v_peak);
  EXPECT_TRUE(RoundsTo(*c1.v_peak, "81.0558724"));
  EXPECT_TRUE(RoundsTo(*c2.v_peak, "50.4484280"));
  ASSERT_TRUE(c1.fixed && c2.fixed);
  // The trimmer's ends allow for a fixed capacitor 5 % off either way: 30.0837345 − 22·1.05 =
  // 6.9837 at the bottom and 76.2263114 − 22·0.95 = 55.3263 at the top.
  EXPECT_EQ(c1.fixed->fixed_pf, 22);
  EXPECT_TRUE(RoundsTo(c1.fixed->trimmer_from_pf, "6.98373448"));
  EXPECT_TRUE(RoundsTo(c1.fixed->trimmer_to_pf, "55.3263114"));
  EXPECT_EQ(c2.fixed->fixed_pf, 33);
  EXPECT_TRUE(RoundsTo(c2.fixed->trimmer_from_pf, "7.54770030"));
  EXPECT_TRUE(RoundsTo(c2.fixed->trimmer_to_pf, "47.0158242"));

  const RandomFigures& b = t.builds;
  EXPECT_EQ(b.n, 10000);
  EXPECT_TRUE(RoundsTo(b.median_db, "16.7566080"));
  EXPECT_TRUE(RoundsTo(b.p5_db, "8.43428559"));
  EXPECT_EQ(b.at_target, 5967);
  // With no trimmers typed the computed ranges are used, and every random build can be tuned
  // within them.
  EXPECT_EQ(b.tunable, 10000);
  EXPECT_EQ(b.c1_range, RangeSource::Computed);
  EXPECT_EQ(b.c2_range, RangeSource::Computed);

  TuningInputs typed;
  // Both typed ranges lie inside the computed ones, 40 to 52 pF against about 30 to 76 for C1, so
  // some builds fall out: 112 of the 10000 can no longer be tuned.
  typed.c1_trimmer = CapacitanceRange{40, 52};
  typed.c2_trimmer = CapacitanceRange{50, 65};
  const TuningFigures with_typed = RunTuning(design, check::DefaultBand(design.f), typed, 4);
  EXPECT_EQ(with_typed.builds.tunable, 9888);
  EXPECT_EQ(with_typed.builds.c1_range, RangeSource::Typed);
  // The return losses as built do not depend on the trimmers one has.
  EXPECT_EQ(with_typed.builds.return_losses, b.return_losses);
}

TEST(TuningFigures, TheSeriesModel) {
  const check::Design design = TypicalSeries();
  const TuningFigures t = RunTuning(design, check::DefaultBand(design.f), {}, 4);
  ASSERT_TRUE(t.grid.c1 && t.grid.c2);
  // As for the parallel model, from and to are the widened ends, not the extreme values met on the
  // grid.
  EXPECT_TRUE(RoundsTo(t.grid.c1->from_pf, "38.5190906"));
  EXPECT_TRUE(RoundsTo(t.grid.c1->to_pf, "113.218592"));
  EXPECT_TRUE(RoundsTo(t.grid.c2->from_pf, "46.5905034"));
  EXPECT_TRUE(RoundsTo(t.grid.c2->to_pf, "92.8590716"));
  EXPECT_TRUE(RoundsTo(t.builds.median_db, "15.0984084"));
  EXPECT_TRUE(RoundsTo(t.builds.p5_db, "6.90826382"));
  EXPECT_EQ(t.builds.at_target, 5047);
}

TEST(TuningFigures, ADriverWhoseGridHasBuildsWithoutAMatch) {
  TuningInputs inputs;
  // Spreads are in percent: 30 gives the factors 0.7 and 1.3 seen in the first failure below.
  inputs.spread_rl = 30;
  inputs.spread_cl = 30;
  const TuningFigures t = RunTuning(Driver(), kDriverBand, inputs, 4);
  EXPECT_EQ(t.grid.builds, 14175);
  EXPECT_EQ(t.grid.failed, 2133);
  // One failed build is enough to withhold both ranges: the other 12042 builds have a match, yet a
  // range over them alone would not cover the grid.
  EXPECT_FALSE(t.grid.c1 || t.grid.c2);
  ASSERT_TRUE(t.grid.first_failure);
  // The failure reported goes with the highest RL factor and the lowest CL factor, at 47.5 MHz;
  // its Req of about 52 Ω is not below Ro.
  ExpectBuild(t.grid.first_failure->at, 47.5, {1.3, 0.7, 0.9, 0.9, 0.7});
  EXPECT_EQ(t.grid.first_failure->tuning.no_match, NoMatchReason::ReqNotBelowRo);
  EXPECT_TRUE(RoundsTo(t.grid.first_failure->tuning.req, "51.9999999997"));
  // No range computed and none typed: the share is of the builds with a match at all.
  EXPECT_EQ(t.builds.c1_range, RangeSource::None);
  // 29 of the 10000 random builds have no match. With no range to test against, each of the rest
  // counts as tunable.
  EXPECT_EQ(t.builds.matched, 9971);
  EXPECT_EQ(t.builds.tunable, t.builds.matched);
}

// Compares without any tolerance, since the figures must be identical however the work is split.
// The return losses are compared as whole vectors, so their order counts too.
void ExpectSame(const TuningFigures& a, const TuningFigures& b, unsigned threads) {
  const auto same_range = [](const std::optional<TrimmerRange>& x,
                             const std::optional<TrimmerRange>& y) {
    // Two absent ranges are the same; one absent and one present are not.
    if (!x || !y) return !x && !y;
    return x->lo_pf == y->lo_pf && x->hi_pf == y->hi_pf && x->lo_at.f == y->lo_at.f &&
           x->hi_at.f == y->hi_at.f && x->lo_at.factors.rl == y->lo_at.factors.rl &&
           x->hi_at.factors.lpar == y->hi_at.factors.lpar && x->v_peak == y->v_peak;
  };
  EXPECT_EQ(a.grid.failed, b.grid.failed) << threads;
  EXPECT_TRUE(same_range(a.grid.c1, b.grid.c1)) << threads;
  EXPECT_TRUE(same_range(a.grid.c2, b.grid.c2)) << threads;
  EXPECT_EQ(a.grid.first_failure.has_value(), b.grid.first_failure.has_value()) << threads;
  // Where only one side has a failure, the check above has already reported it, and this guard
  // avoids reading an empty optional.
  if (a.grid.first_failure && b.grid.first_failure) {
    EXPECT_EQ(a.grid.first_failure->at.f, b.grid.first_failure->at.f) << threads;
    EXPECT_EQ(a.grid.first_failure->tuning.req, b.grid.first_failure->tuning.req) << threads;
  }
  EXPECT_EQ(a.builds.return_losses, b.builds.return_losses) << threads;
  EXPECT_EQ(a.builds.median_db, b.builds.median_db) << threads;
  EXPECT_EQ(a.builds.p5_db, b.builds.p5_db) << threads;
  EXPECT_EQ(a.builds.at_target, b.builds.at_target) << threads;
  EXPECT_EQ(a.builds.tunable, b.builds.tunable) << threads;
  EXPECT_EQ(a.builds.matched, b.builds.matched) << threads;
}

TEST(TuningFigures, TheSameAtAnyNumberOfThreads) {
  TuningInputs spread;
  spread.spread_rl = 30;
  spread.spread_cl = 30;
  spread.distribution = Distribution::Uniform;
  // 1001 divides evenly neither by 2 nor by 15, so the random builds cannot be shared out equally
  // among the threads.
  spread.builds = 1001;
  struct Case {
    check::Design design;
    check::Band band;
    TuningInputs inputs;
  };
  const Case cases[] = {
      {TypicalParallel(), check::DefaultBand(144), {}},
      {Driver(), kDriverBand, spread},
  };
  for (const Case& c : cases) {
    const TuningFigures one = RunTuning(c.design, c.band, c.inputs, 1);
    for (unsigned threads : {2u, 15u}) {
      ExpectSame(one, RunTuning(c.design, c.band, c.inputs, threads), threads);
    }
  }
}

TEST(TuningFigures, NothingForAGridOfMoreThanAMillionBuilds) {
  TuningInputs inputs;
  inputs.levels = 21;
  const check::Design design = TypicalParallel();
  const GridFigures grid = RunGrid(design, {136.8, 151.2, 10001}, inputs, 1);
  // The size is still reported, but no build is computed: failed is 0 because nothing ran, not
  // because everything matched. Callers must look at builds first.
  EXPECT_GT(grid.builds, kMaxBuilds);
  EXPECT_EQ(grid.failed, 0);
  EXPECT_FALSE(grid.c1 || grid.first_failure);
}

TEST(TuningFigures, ASpreadWithNoEffectHasOneLevel) {
  check::Design design = TypicalParallel();
  // A factor on a CL of 0 changes nothing, and a spread of 0 leaves L at its value. Each then
  // keeps the single level 1.0, which cuts the grid from 14175 builds to 945 with no loss.
  design.transistor.cl = 0;
  TuningInputs inputs;
  inputs.spread_l = 0;
  const GridLevels levels = LevelsOf(design, check::DefaultBand(144), inputs);
  EXPECT_EQ(levels.cl, std::vector<double>{1.0});
  EXPECT_EQ(levels.l, std::vector<double>{1.0});
  EXPECT_EQ(levels.rl.size(), 5u);
  EXPECT_EQ(GridSize(levels), 21 * 5 * 3 * 3);
}

TEST(FixedPlusTrimmer, TheLargestFixedValueThatLeavesTheTrimmersLeast) {
  // 30.08 − 22·1.05 = 6.98 ≥ 2, while 27·1.05 leaves less than 2 pF.
  const std::optional<FixedPlusTrimmer> c = FixedPlusTrimmerFor(30.0837345, 76.2263114, 2);
  // The ASSERT keeps the dereference below from reading an empty optional when no fixed value
  // fits.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->fixed_pf, 22);
  // Below 1 pF·1.05 plus the least capacitance no fixed capacitor helps.
  EXPECT_FALSE(FixedPlusTrimmerFor(3.0, 10, 2));
  // 2.2 pF: a fixed value below 10 pF.
  const std::optional<FixedPlusTrimmer> small = FixedPlusTrimmerFor(4.4, 10, 2);
  ASSERT_TRUE(small);
  // 2.2·1.05 = 2.31 leaves 2.09 pF of the 4.4, just above the least 2; 2.7·1.05 would leave only
  // 1.565.
  EXPECT_EQ(small->fixed_pf, 2.2);
}

}  // namespace
}  // namespace brevanto::tuning
