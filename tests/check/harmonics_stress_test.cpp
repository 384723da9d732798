// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/peak_swing.h"
#include "check/harmonics.h"
#include "check/s_parameters.h"
#include "check/stress.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using testing::RoundsTo;

// Holds harmonic attenuation, part stress and S-parameters of the typical designs against worked
// figures. Two tables drive parameterised suites: each row carries a whole Design and its expected
// figures as text, which go to RoundsTo together with the computed value. The stress rows serve
// two tests, one against the table and one against PeakSwing, so a change in either calculation
// shows up. The S-parameters are checked at a single frequency, outside the tables.
struct WorkedHarmonics {
  const char* name;
  Design design;
  const char* attenuation_2f;
  const char* attenuation_3f;
  friend void PrintTo(const WorkedHarmonics& c, std::ostream* os) { *os << c.name; }
};

// Takes the design by value, so the caller's design keeps its own ls. In the table below, an ls of
// 1 moves the attenuation at 2f from 41.6773 to 42.0513.
Design WithLs(Design d, double ls) {
  d.transistor.ls = ls;
  return d;
}

const WorkedHarmonics kWorkedHarmonics[] = {
    {"parallel", testing::TypicalParallel(), "41.6773", "30.6996"},
    {"parallel_ls_1nH", WithLs(testing::TypicalParallel(), 1), "42.0513", "31.0484"},
    {"series", testing::TypicalSeries(), "29.9798", "18.9667"},
};

class WorkedHarmonicsTest : public ::testing::TestWithParam<WorkedHarmonics> {};

TEST_P(WorkedHarmonicsTest, AttenuationAtTwoAndThreeTimesF) {
  // Harmonics takes its frequencies from the design alone: 2 · 144 = 288 and 3 · 144 = 432. A new
  // row therefore needs a design at 144 MHz.
  const std::array<HarmonicPoint, 2> h = Harmonics(GetParam().design);
  EXPECT_EQ(h[0].n, 2);
  EXPECT_EQ(h[1].n, 3);
  EXPECT_EQ(h[0].match.f, 288);
  EXPECT_EQ(h[1].match.f, 432);
  EXPECT_TRUE(h[0].match.gamma && h[1].match.gamma);
  // Stops the test here if a figure is absent, since both optionals are dereferenced below.
  ASSERT_TRUE(h[0].attenuation_db && h[1].attenuation_db);
  EXPECT_TRUE(RoundsTo(*h[0].attenuation_db, GetParam().attenuation_2f));
  EXPECT_TRUE(RoundsTo(*h[1].attenuation_db, GetParam().attenuation_3f));
}

INSTANTIATE_TEST_SUITE_P(Check, WorkedHarmonicsTest, ::testing::ValuesIn(kWorkedHarmonics),
                         [](const auto& info) { return info.param.name; });

struct WorkedStress {
  const char* name;
  Design design;
  // C1, C2, L peak V; L, C2, RFC rms A; collector peak V and A
  const char* figures[8];
  friend void PrintTo(const WorkedStress& c, std::ostream* os) { *os << c.name; }
};

const WorkedStress kWorkedStress[] = {
    {"parallel",
     testing::TypicalParallel(),
     {"56.2693", "43.9787", "67.7537", "1.67038", "1.60941", "0.192081", "10.4701", "2.21339"}},
    {"series",
     testing::TypicalSeries(),
     {"49.4821", "46.3201", "57.6050", "1.96593", "1.91438", "0.191685", "10.4485", "2.59037"}},
};

class WorkedStressTest : public ::testing::TestWithParam<WorkedStress> {};

TEST_P(WorkedStressTest, PartsAtTenWatts) {
  const WorkedStress& c = GetParam();
  const std::optional<PartStress> s = Stress(c.design);
  ASSERT_TRUE(s);
  // The order must follow that of figures, as the two are matched by index alone; a failure prints
  // that index.
  const double got[] = {s->vc1_peak, s->vc2_peak, s->vl_peak,  s->il_rms,
                        s->ic2_rms,  s->irfc_rms, s->vce_peak, s->ic_peak};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(RoundsTo(got[i], c.figures[i])) << i;
}

// The collector figures are the window's Vce and Ic before rounding.
TEST_P(WorkedStressTest, CollectorAgreesWithThePeakSwing) {
  const Design& d = GetParam().design;
  // Po is dereferenced unchecked, so every row of kWorkedStress must have one.
  const PeakSwingResult swing = PeakSwing({d.f, d.ro, *d.po, d.l, d.rfc, d.lpar, d.c1, d.c2});
  const std::optional<PartStress> s = Stress(d);
  ASSERT_TRUE(swing && s);
  // The tolerance is relative: for 10.4701 V it allows about 1e-11 V.
  EXPECT_NEAR(s->vce_peak, swing.vce, 1e-12 * swing.vce);
  EXPECT_NEAR(s->ic_peak, swing.ic, 1e-12 * swing.ic);
}

INSTANTIATE_TEST_SUITE_P(Check, WorkedStressTest, ::testing::ValuesIn(kWorkedStress),
                         [](const auto& info) { return info.param.name; });

TEST(SParametersAt, GiveTheWorkedFiguresAt144MHz) {
  const std::optional<SParameters> s = SParametersAt(testing::TypicalParallel(), 144);
  ASSERT_TRUE(s);
  EXPECT_TRUE(RoundsTo(s->s11.re, "-0.845428"));
  EXPECT_TRUE(RoundsTo(s->s11.im, "-0.081541"));
  EXPECT_TRUE(RoundsTo(s->s21.re, "0.212620"));
  EXPECT_TRUE(RoundsTo(s->s21.im, "-0.483109"));
  // A passive network of this kind is reciprocal. The comparison is exact, so even a rounding
  // difference between the two would fail.
  EXPECT_EQ(s->s12, s->s21);
  EXPECT_TRUE(RoundsTo(s->s22.re, "-0.631188"));
  EXPECT_TRUE(RoundsTo(s->s22.im, "-0.568330"));
}

}  // namespace
}  // namespace brevanto::check
