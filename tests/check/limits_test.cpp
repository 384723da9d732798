// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of the check: figures that have no value are absent, never inf or nan, and
// the rest still comes out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/units.h"
#include "check/check_report.h"
#include "check/impedance.h"
#include "check/s_parameters.h"
#include "formats/spice_netlist.h"
#include "formats/touchstone.h"
#include "support/coil_figures.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using formats::SpiceNetlist;
using formats::Touchstone;

// A series transistor that is the exact conjugate of the network's Zload at f. f is a
// power of two, so XL·f/f is XL again.
Design ConjugateMatched() {
  Design d = testing::TypicalParallel();
  // The frequency has to be set before Zload is taken, because the network's reactances depend on
  // it.
  d.f = 128;
  const Complex zload = LoadImpedanceAt(d, d.f).value();
  // Equal resistances and opposite reactances make the numerator of Γ exactly zero, not just
  // small.
  d.transistor = {TransistorModel::SeriesModel, zload.re, 0, 0, -zload.im};
  return d;
}

TEST(MatchAt, AnExactConjugateMatchHasNoReturnLoss) {
  const Design d = ConjugateMatched();
  const MatchPoint p = MatchAt(d, d.f);
  ASSERT_TRUE(p.gamma);
  EXPECT_EQ(*p.gamma, (Complex{0, 0}));
  EXPECT_FALSE(p.return_loss_db);  // infinite
  EXPECT_EQ(p.vswr, 1.0);
  ASSERT_TRUE(p.mismatch_loss_db);
  EXPECT_EQ(*p.mismatch_loss_db, 0.0);
  // −0.0 compares equal to 0.0, so the line above would let it pass. Negating the logarithm of 1
  // gives just such a zero, which would print with a minus sign.
  EXPECT_FALSE(std::signbit(*p.mismatch_loss_db));
}

// The flags tell which figures must be present. VSWR and mismatch loss share one because both need
// |Γ| < 1: the first divides by 1 − |Γ|, the second takes the logarithm of 1 − |Γ|². Return loss
// needs only a |Γ| above zero, so it can outlast them.
struct ReflectionLimit {
  const char* name;
  TransistorParameters transistor;
  double ro;
  bool gamma, return_loss, vswr_and_mismatch;
  friend void PrintTo(const ReflectionLimit& c, std::ostream* os) { *os << c.name; }
};

constexpr ReflectionLimit kReflectionLimits[] = {
    // Re Zt ≤ 0: the model delivers no power, so no reflection figure at all.
    {"series_rl_zero", {TransistorModel::SeriesModel, 0, 0, 0, 2.74}, 50, false, false, false},
    {"series_rl_negative", {TransistorModel::SeriesModel, -3, 0, 0, 2.74}, 50, false, false, false},
    {"parallel_rl_negative",
     {TransistorModel::ParallelModel, -5.5, -118, 0, 0},
     50,
     false,
     false,
     false},
    // A load with a negative resistance reflects more than it takes: |Γ| > 1.
    {"negative_load", {TransistorModel::ParallelModel, 5.5, -118, 0, 0}, -50, true, true, false},
};

class ReflectionLimitTest : public ::testing::TestWithParam<ReflectionLimit> {};

TEST_P(ReflectionLimitTest, LeavesOutTheFiguresWithoutAValue) {
  const ReflectionLimit& c = GetParam();
  Design d = testing::TypicalParallel();
  // The network stays that of the typical design; a row replaces only the transistor and Ro.
  d.transistor = c.transistor;
  d.ro = c.ro;
  const MatchPoint p = MatchAt(d, d.f);
  EXPECT_TRUE(p.zload && p.zt);  // the impedances themselves still have values
  EXPECT_EQ(p.gamma.has_value(), c.gamma);
  EXPECT_EQ(p.return_loss_db.has_value(), c.return_loss);
  EXPECT_EQ(p.vswr.has_value(), c.vswr_and_mismatch);
  EXPECT_EQ(p.mismatch_loss_db.has_value(), c.vswr_and_mismatch);
  // Reached only by the row with the negative load, the one that expects a Γ. There the return
  // loss is negative but still has a value.
  if (p.gamma) {
    EXPECT_GT(std::hypot(p.gamma->re, p.gamma->im), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Check, ReflectionLimitTest, ::testing::ValuesIn(kReflectionLimits),
                         [](const auto& info) { return info.param.name; });

// C2 and Lpar in series resonance at exactly 200 MHz: the C2 branch is a short there.
constexpr double kResonantC2 = 105.54289962743539;

Design ShuntResonantAt200() {
  Design d = testing::TypicalParallel();
  // With the design at 100 MHz the resonance falls on its second harmonic. Tests that want it
  // elsewhere pass 200 as the frequency or change f afterwards.
  d.f = 100;
  d.c2 = kResonantC2;
  return d;
}

TEST(ShuntResonance, TheFixtureIsExactlyAtResonance) {
  // Guards the constant above. The tests that follow need a sum of exactly zero, so a change in
  // how either reactance is rounded should fail here first. The 6 is the design's Lpar and has to
  // change with it: at 200 MHz it gives about 7.54 Ω, which C2 cancels.
  const double w = AngularFactor(200);
  EXPECT_EQ(*CapacitiveReactance(w, kResonantC2) + InductiveReactance(w, 6), 0);
}

TEST(ShuntResonance, ShortsPortTwoWithoutBreakingTheSweep) {
  const Design d = ShuntResonantAt200();
  const std::optional<SParameters> s = SParametersAt(d, 200);
  ASSERT_TRUE(s);
  // A short reflects everything with its sign turned, hence −1, and passes nothing on, hence the
  // two zeros.
  EXPECT_EQ(s->s22, (Complex{-1, 0}));
  EXPECT_EQ(s->s21, (Complex{0, 0}));
  EXPECT_EQ(s->s12, (Complex{0, 0}));
  EXPECT_NEAR(std::hypot(s->s11.re, s->s11.im), 1, 1e-15);  // lossless, port 2 shorted

  EXPECT_EQ(OutputVoltageAt(d, 200), (Complex{0, 0}));
  // Three points from 190 to 210 are 10 MHz apart, so the middle one lands exactly on the
  // resonance.
  const std::vector<MatchPoint> sweep = Sweep(d, {190, 210, 3});
  ASSERT_EQ(sweep.size(), 3u);
  EXPECT_EQ(sweep[1].f, 200);
  // The short bridges Ro only. C1, L and RFC still give the collector a load, so Zload and Γ keep
  // their values.
  for (const MatchPoint& p : sweep) {
    EXPECT_TRUE(p.zload && p.zt && p.gamma) << p.f;
  }
  // The line break and the space pin the match to a row that starts with 200, not to digits inside
  // another number.
  EXPECT_NE(Touchstone(d, {190, 210, 3}).find("\n200 "), std::string::npos);
}

TEST(ShuntResonance, AtTheSecondHarmonicLeavesOnlyItsAttenuationOut) {
  // The harmonics lie at 200 and 300 MHz, so the second meets the short and the third does not.
  const std::array<HarmonicPoint, 2> h = Harmonics(ShuntResonantAt200());
  EXPECT_FALSE(h[0].attenuation_db);  // nothing reaches Ro: infinite attenuation
  EXPECT_TRUE(h[0].match.gamma);
  EXPECT_TRUE(h[1].attenuation_db);
}

TEST(ShuntResonance, AtTheDesignFrequencyHasNoPartStress) {
  Design d = ShuntResonantAt200();
  // Moves the design frequency onto the resonance. The voltage across Ro is then zero whatever the
  // drive, so no finite drive delivers Po and there is nothing to scale the stresses by.
  d.f = 200;
  EXPECT_FALSE(Stress(d));
}

TEST(Stress, NeedsPoAndAPowerRoCanTake) {
  Design d = testing::TypicalParallel();
  d.po.reset();
  EXPECT_FALSE(Stress(d));
  // One design is changed step by step. Each bad value is put right before the next is set, so
  // each absence has a single cause.
  d.po = -10;
  EXPECT_FALSE(Stress(d));
  d.po = 10;
  d.ro = 0;
  EXPECT_FALSE(Stress(d));
  d.ro = 50;
  // Zero power is a valid request, unlike a negative one: the result is present and its peaks are
  // exactly zero.
  d.po = 0;
  const std::optional<PartStress> none = Stress(d);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->vce_peak, 0);
  EXPECT_EQ(none->ic_peak, 0);
}

struct BandCase {
  const char* name;
  Band band;
  friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

// 10001 points is the largest count a band may have; 10002 is refused further down. The last row
// spans 144 MHz ± 5 %, that is 136.8 to 151.2 in steps of 0.72.
constexpr BandCase kBands[] = {
    {"two_points", {140, 148, 2}},
    {"most_points", {140, 148, 10001}},
    {"default", {(144.0 * 95) / 100, (144.0 * 105) / 100, 21}},
};

class BandEnds : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandEnds, SweepRunsFromOneEndToTheOtherInIncreasingOrder) {
  const Band& band = GetParam().band;
  const std::vector<MatchPoint> sweep = Sweep(testing::TypicalParallel(), band);
  ASSERT_EQ(sweep.size(), std::size_t(band.points));
  EXPECT_EQ(sweep.front().f, band.from);
  // The last frequency must be exactly what BandFrequency gives, but may miss the band's end by a
  // rounding error, hence the relative tolerance on the next line.
  EXPECT_EQ(sweep.back().f, BandFrequency(band, band.points - 1));
  EXPECT_NEAR(sweep.back().f, band.to, 1e-13 * band.to);
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    if (i > 0) {
      ASSERT_LT(sweep[i - 1].f, sweep[i].f);
    }
    ASSERT_TRUE(sweep[i].gamma && sweep[i].return_loss_db && sweep[i].vswr) << sweep[i].f;
  }
}

INSTANTIATE_TEST_SUITE_P(Check, BandEnds, ::testing::ValuesIn(kBands),
                         [](const auto& info) { return info.param.name; });

TEST(Sweep, OfABandThatIsNotValidIsEmpty) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // The rows cover a reversed band, one of no width, a start at or below zero, too few and too
  // many points, and NaN at either end. NaN makes every ordered comparison false, so a check that
  // only looks for bad order would let it through. In the last row 1.5e308 · 2 passes the largest
  // double, about 1.8e308.
  const Band bands[] = {{148, 140, 5},
                        {140, 140, 5},
                        {0, 148, 5},
                        {-1, 148, 5},
                        {140, 148, 1},
                        {140, 148, 0},
                        {140, 148, -3},
                        {140, 148, 10002},
                        {kNaN, 148, 5},
                        {140, kNaN, 5},
                        // (to − from)·(points − 1) overflows: the frequencies would not be finite
                        {1e-300, 1.5e308, 3}};
  for (const Band& band : bands) {
    EXPECT_TRUE(Sweep(testing::TypicalParallel(), band).empty())
        << band.from << ":" << band.to << ":" << band.points;
  }
}

// An absent value counts as finite: these helpers reject inf and nan only and leave open which
// figures are present.
bool Finite(const std::optional<Complex>& z) {
  return !z || (std::isfinite(z->re) && std::isfinite(z->im));
}

bool Finite(const std::optional<double>& x) {
  return !x || std::isfinite(*x);
}

bool Finite(const MatchPoint& p) {
  return std::isfinite(p.f) && Finite(p.zload) && Finite(p.zt) && Finite(p.gamma) &&
         Finite(p.return_loss_db) && Finite(p.vswr) && Finite(p.mismatch_loss_db);
}

struct Degenerate {
  const char* name;
  Design design;
  friend void PrintTo(const Degenerate& c, std::ostream* os) { *os << c.name; }
};

// Takes a plain function pointer, so the lambdas in the table cannot capture. Each starts from a
// fresh typical design, and what a row leaves unmentioned keeps its typical value.
Design Changed(void (*change)(Design&)) {
  Design d = testing::TypicalParallel();
  change(d);
  return d;
}

// The huge rows push products past the range of a double, as 1e300 · 1e300 does. The tiny rows
// make them underflow to zero, as 1e-300 · 1e-300 does, which then threatens any quotient with
// that product below the line.
const Degenerate kDegenerate[] = {
    {"all_zero", Design{}},
    {"f_zero", Changed([](Design& d) { d.f = 0; })},
    {"c1_zero", Changed([](Design& d) { d.c1 = 0; })},
    {"c2_zero", Changed([](Design& d) { d.c2 = 0; })},
    {"rfc_zero", Changed([](Design& d) { d.rfc = 0; })},
    {"l_and_lpar_zero", Changed([](Design& d) { d.l = d.lpar = 0; })},
    {"ro_zero", Changed([](Design& d) { d.ro = 0; })},
    {"rl_zero", Changed([](Design& d) { d.transistor.rl = 0; })},
    {"cl_zero", Changed([](Design& d) { d.transistor.cl = 0; })},
    {"huge_f", Changed([](Design& d) { d.f = 1e306; })},
    {"tiny_f", Changed([](Design& d) { d.f = 1e-306; })},
    {"huge_parts", Changed([](Design& d) { d.rfc = d.l = d.c1 = d.c2 = d.ro = 1e300; })},
    {"tiny_parts", Changed([](Design& d) { d.rfc = d.l = d.c1 = d.c2 = d.ro = 1e-300; })},
    {"huge_po", Changed([](Design& d) { d.po = 1e308; })},
    {"tiny_coils_and_q", Changed([](Design& d) {
       d.l_coil = d.rfc_coil = {{1e-300, 1e-300, 1e-300}, 1e-300};
       d.q_c1 = d.q_c2 = 1e-300;
     })},
    {"huge_coils", Changed([](Design& d) {
       d.l_coil.geometry = d.rfc_coil.geometry = {1e300, 1e300, 1e300};
       d.po = 1e300;
     })},
    {"series_f_zero", Changed([](Design& d) {
       d.transistor.model = TransistorModel::SeriesModel;
       d.transistor.xl = -1e300;
       // The series reactance is scaled by the ratio of the frequency to the design's own, so a
       // design frequency of zero would be a divisor.
       d.f = 0;
     })},
    {"series_huge_xl", Changed([](Design& d) {
       d.transistor.model = TransistorModel::SeriesModel;
       // Scaled from 144 to 1000 MHz, this reactance would be about 6.9e308, beyond the range of a
       // double.
       d.transistor.xl = 1e308;
     })},
};

class DegenerateDesign : public ::testing::TestWithParam<Degenerate> {};

// Under the sanitized build this also shows that no division by zero is ever made.
TEST_P(DegenerateDesign, GivesOnlyFiniteOrAbsentFigures) {
  const Design& d = GetParam().design;
  // The band is fixed and wide, with steps of 19.98 MHz, and does not follow the design's f. Rows
  // with a zero or extreme f are thus still swept at ordinary frequencies.
  const Band band{1, 1000, 51};
  const CheckReport report = RunCheck(d, band);
  EXPECT_TRUE(Finite(report.at_design));
  // A degenerate design must not shorten the sweep: a point without figures still takes its place.
  ASSERT_EQ(report.sweep.size(), 51u);
  for (const MatchPoint& p : report.sweep) EXPECT_TRUE(Finite(p)) << p.f;
  for (const HarmonicPoint& h : report.harmonics) {
    EXPECT_TRUE(Finite(h.match) && Finite(h.attenuation_db)) << h.n;
  }
  // Stress and losses may be absent as a whole, while the coil figures are always there to be
  // checked.
  if (report.stress) {
    const PartStress& s = *report.stress;
    EXPECT_TRUE(AllFinite({s.vc1_peak, s.vc2_peak, s.vl_peak, s.il_rms, s.ic2_rms, s.irfc_rms,
                           s.vce_peak, s.ic_peak}));
  }
  EXPECT_TRUE(brevanto::testing::AllFiguresFinite(report.coils.l));
  EXPECT_TRUE(brevanto::testing::AllFiguresFinite(report.coils.rfc));
  if (report.losses) {
    const Losses& p = *report.losses;
    EXPECT_TRUE(
        AllFinite({p.p_l, p.p_rfc, p.p_c1, p.p_c2, p.total, p.efficiency, p.insertion_loss_db}));
  }
  // Walks the frequencies of the band again, for the functions called directly here instead of
  // through the report.
  for (int i = 0; i < band.points; ++i) {
    const double f = BandFrequency(band, i);
    const std::optional<SParameters> s = SParametersAt(d, f);
    if (s) {
      EXPECT_TRUE(Finite(s->s11) && Finite(s->s21) && Finite(s->s22)) << f;
    }
    EXPECT_TRUE(Finite(OutputVoltageAt(d, f)) && Finite(CollectorVoltageAt(d, f))) << f;
  }
  EXPECT_EQ(Touchstone(d, band).find("nan"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Check, DegenerateDesign, ::testing::ValuesIn(kDegenerate),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brevanto::check
