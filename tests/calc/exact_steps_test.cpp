// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples to the last bit. Every figure is computed one rounded double
// operation at a time in the grouping its formula gives; three shown digits would not
// notice a regrouped product or a fused multiply-add, these values do. They were worked
// out apart from this code, operation by operation from the formulas, and agree with it.
#include <gtest/gtest.h>

#include <ostream>

#include "calc/matching.h"
#include "calc/peak_swing.h"
#include "calc/sizing.h"
#include "calc/units.h"

namespace brevanto {
namespace {

// Runs the calculation from the transistor's parameters to the matching capacitors and compares
// each stage with stored doubles, using equality and no tolerance. A parameterised test takes
// every example through the transistor impedance, the collector impedance and the match, each
// stage fed with the computed result of the one before. Separate tests pin the angular factor, the
// sizing of RFC and L, and the peak swing. The typical-use examples start from the sizing results
// rounded to three digits, so the sizing test does not feed them directly.
struct Network {
  TransistorParameters transistor;
  // Filled by position in the examples, RFC before L and ro before lpar: 42.6, 50, 50, 6. Two
  // values swapped would still compile.
  double f, rfc, l, ro, lpar;
};

// The worked examples of the matching (L = 50 nH), and the window's typical use in both
// models with RFC and L as "Dimensiona RFC e L" shows them.
struct ExactMatch {
  const char* name;
  Network network;
  Complex zt, zc;
  // There is no field for Req, because the test expects it to equal the real part of zc.
  double xeq, c1, c2, r, x;
  // gtest finds this by argument lookup and shows the example's name; without it a failing case
  // would be printed as raw bytes.
  friend void PrintTo(const ExactMatch& c, std::ostream* os) { *os << c.name; }
};

class ExactMatchSteps : public ::testing::TestWithParam<ExactMatch> {};

TEST_P(ExactMatchSteps, EveryStepToTheLastBit) {
  const ExactMatch& c = GetParam();
  const Network& n = c.network;
  const double w = AngularFactor(n.f);
  // value() throws when a stage gives no result, which ends this example before the later stages
  // run.
  const Complex zt = TransistorImpedance(n.transistor, w).value();
  EXPECT_EQ(zt.re, c.zt.re);
  EXPECT_EQ(zt.im, c.zt.im);
  // Takes the computed zt, not the expected one, so an error carries on into the later figures:
  // the first failing line shows the stage to look at.
  const Complex zc = CollectorImpedance(zt, n.rfc, w).value();
  EXPECT_EQ(zc.re, c.zc.re);
  EXPECT_EQ(zc.im, c.zc.im);
  const MatchResult m = MatchCapacitors(zc, n.l, n.ro, n.lpar, w).value();
  ASSERT_TRUE(m.matched);
  EXPECT_EQ(m.Req, c.zc.re);
  // Xeq is the reactance of L added to the imaginary part of zc. In parallel_144MHz, 904.78 × 50 /
  // 1000 = 45.24 and 2.62 make about 47.86.
  EXPECT_EQ(m.Xeq, c.xeq);
  EXPECT_EQ(m.C1, c.c1);
  // C2 does not move with L in these examples: parallel_144MHz and typical_use_parallel differ
  // only in L, 50 against 31.7, and expect the same C2, while C1 goes from about 27.4 to 46.4.
  EXPECT_EQ(m.C2, c.c2);
  // R and X come out close to Req and −Xeq but need values of their own, as rounding can part
  // them: in parallel_144MHz R lies three units in the last place below Req.
  EXPECT_EQ(m.R, c.r);
  EXPECT_EQ(m.X, c.x);
}

// Hexadecimal literals give the bits of a double without decimal rounding: 0x1.4p+3 is 1.25 × 8,
// the 10 of series_100MHz. In zero_RL the zeros match either sign, since == does not tell 0 from
// −0.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExactMatchSteps,
    ::testing::Values(
        ExactMatch{"parallel_144MHz",
                   {{TransistorModel::ParallelModel, 5.5, -118, 0, 0}, 144, 42.6, 50, 50, 6},
                   {0x1.05bf7653e7a2bp+2, 0x1.3365bf27dd5f2p+1},
                   {0x1.cb4e267ba77ap+1, 0x1.4f3edc4a04602p+1},
                   0x1.7edd441ba9356p+5,
                   0x1.b5eb25121ce7dp+4,
                   0x1.c962cddd7f7a5p+5,
                   0x1.cb4e267ba779dp+1,
                   -0x1.7edd441ba9356p+5},
        ExactMatch{"with_Ls",
                   {{TransistorModel::ParallelModel, 5.5, -118, 1, 0}, 144, 42.6, 50, 50, 6},
                   {0x1.05bf7653e7a2bp+2, 0x1.a73588dd50defp+1},
                   {0x1.b7d885e51a43ep+1, 0x1.b0c20e2bf08bep+1},
                   0x1.84f57739c7f82p+5,
                   0x1.ab27d7c7f4d75p+4,
                   0x1.d11535e4a660ep+5,
                   0x1.b7d885e51a43dp+1,
                   -0x1.84f57739c7f82p+5},
        ExactMatch{"positive_CL",
                   {{TransistorModel::ParallelModel, 5.5, 50, 0, 0}, 144, 42.6, 50, 50, 6},
                   {0x1.4b7a898eabac4p+2, -0x1.49e803eca77c9p+0},
                   {0x1.5c14896e7d236p+2, -0x1.278081b509cdep-1},
                   0x1.654b545034c83p+5,
                   0x1.001eca00cd3b4p+5,
                   0x1.822b2677cd7ffp+5,
                   0x1.5c14896e7d236p+2,
                   -0x1.654b545034c83p+5},
        ExactMatch{"series_144MHz",
                   {{TransistorModel::SeriesModel, 2.99, 0, 0, 2.74}, 144, 42.6, 50, 50, 6},
                   {0x1.7eb851eb851ecp+1, 0x1.5eb851eb851ecp+1},
                   {0x1.4bdcd7e048c48p+1, 0x1.5f7a63f994421p+1},
                   0x1.7fe0fc96a2338p+5,
                   0x1.a1cad786505b6p+4,
                   0x1.0235fa66c6ad8p+6,
                   0x1.4bdcd7e048c49p+1,
                   -0x1.7fe0fc96a2337p+5},
        ExactMatch{"series_100MHz",
                   {{TransistorModel::SeriesModel, 10, 0, 0, -5}, 100, 100, 100, 50, 6},
                   {0x1.4p+3, -0x1.4p+2},
                   {0x1.6ec243b46004fp+3, -0x1.b9a907cb74b9p+1},
                   0x1.db0d12189c39cp+5,
                   0x1.2e2f0f0d8229ap+5,
                   0x1.9a3c1f6d17725p+5,
                   0x1.6ec243b46004fp+3,
                   -0x1.db0d12189c39cp+5},
        ExactMatch{"zero_RL",
                   {{TransistorModel::ParallelModel, 0, -118, 0, 0}, 144, 42.6, 50, 50, 6},
                   {0x0p+0, 0x0p+0},
                   {0x0p+0, 0x0p+0},
                   0x1.69e9565708ef6p+5,
                   0x1.5d047c8873a49p+4,
                   0x1.972fe69f31956p+7,
                   0x0p+0,
                   -0x1.69e9565708ef6p+5},
        ExactMatch{"typical_use_parallel",
                   {{TransistorModel::ParallelModel, 5.5, -118, 0, 0}, 144, 42.6, 31.7, 50, 6},
                   {0x1.05bf7653e7a2bp+2, 0x1.3365bf27dd5f2p+1},
                   {0x1.cb4e267ba77ap+1, 0x1.4f3edc4a04602p+1},
                   0x1.f4cf379b73dp+4,
                   0x1.7321e6a4e72c6p+5,
                   0x1.c962cddd7f7a5p+5,
                   0x1.cb4e267ba779dp+1,
                   -0x1.f4cf379b73dp+4},
        ExactMatch{"typical_use_series",
                   {{TransistorModel::SeriesModel, 2.99, 0, 0, 2.74}, 144, 42.6, 22.9, 50, 6},
                   {0x1.7eb851eb851ecp+1, 0x1.5eb851eb851ecp+1},
                   {0x1.4bdcd7e048c48p+1, 0x1.5f7a63f994421p+1},
                   0x1.7772177d00593p+4,
                   0x1.f087b364af7bp+5,
                   0x1.0235fa66c6ad8p+6,
                   0x1.4bdcd7e048c49p+1,
                   -0x1.7772177d00592p+4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExactUnits, AngularFactorOf144) {
  // 2π × 144, about 904.78. The other figures rest on this factor, so look here first when many
  // tests fail together.
  EXPECT_EQ(AngularFactor(144), 0x1.c463abeccb2b3p+9);
}

constexpr double kF = 144;

TEST(ExactSizing, BothModelsToTheLastBit) {
  const ChokeAndInductor parallel =
      SizeChokeAndInductor(TransistorModel::ParallelModel, kF, 5.5, -118);
  // About 42.55 and 31.72, shown as 42.6 and 31.7: the RFC and L of typical_use_parallel. The
  // series pair below, about 42.56 and 22.92, gives those of typical_use_series.
  EXPECT_EQ(parallel.rfc, 0x1.546a2c5c58b3dp+5);
  EXPECT_EQ(parallel.l, 0x1.fb90d23884232p+4);
  const ChokeAndInductor series =
      SizeChokeAndInductor(TransistorModel::SeriesModel, kF, 2.99, 2.74);
  EXPECT_EQ(series.rfc, 0x1.54787b33df2cfp+5);
  EXPECT_EQ(series.l, 0x1.6ebcfc538fa1fp+4);
}

// Vce and Ic of the typical use, from the texts the window shows: L 31.7 nH, RFC 42.6 nH,
// C1 46.4 pF, C2 57.2 pF, Po 10 W.
TEST(ExactPeakSwing, TypicalUseToTheLastBit) {
  // L stands before RFC here, the reverse of Network. The inputs are the rounded texts, so putting
  // the unrounded sizing or match results in their place would change the last bits.
  const PeakSwingResult peak = PeakSwing({kF, 50, 10, 31.7, 42.6, 6, 46.4, 57.2});
  ASSERT_TRUE(peak);
  // About 10.47 for vce, and 2.213 for ic below.
  EXPECT_EQ(peak.vce, 0x1.4f0b3526e14b1p+3);
  EXPECT_EQ(peak.ic, 0x1.1b5072e6d0558p+1);
}

}  // namespace
}  // namespace brevanto
