// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "check/impedance.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using testing::RoundsTo;

// Checks the matching path from Ro through C2, C1, L and RFC to Zload, the circles of constant
// VSWR about Zt*, the reading of single points and the traces of a band. Node 0 is Ro and arc i
// leads from node i to node i + 1, so the last node must be the Zload that the impedance code
// gives. Circles and readings live in the plane of Γ against Ro. They are tested by going back to
// impedances and through the ordinary match calculation, or against a formula written out here.
struct WorkedNode {
  int index;
  const char* re;
  const char* im;
};

// The typical use at 144 MHz, as printed to three decimals.
constexpr WorkedNode kWorkedNodes[] = {
    {0, "50.000", "0.000"}, {1, "3.584", "-12.898"}, {2, "3.584", "-31.289"},
    {3, "3.584", "-2.608"}, {4, "4.082", "-2.390"},
};

TEST(MatchPath, GivesTheWorkedNodesAndEndsOnZload) {
  const Design design = testing::TypicalParallel();
  const std::optional<MatchPath> path = MatchPathAt(design, 144);
  ASSERT_TRUE(path);
  for (const WorkedNode& node : kWorkedNodes) {
    SCOPED_TRACE(node.index);
    EXPECT_TRUE(RoundsTo(path->nodes[std::size_t(node.index)].re, node.re));
    EXPECT_TRUE(RoundsTo(path->nodes[std::size_t(node.index)].im, node.im));
  }
  // Exact on purpose: the end of the path and the reported Zload may not differ even by a rounding
  // error.
  EXPECT_EQ(path->nodes[4], *LoadImpedanceAt(design, 144));
  // Zt* is the target of the path. Here it lies close to the last node, 4.090 − j2.402 against
  // 4.082 − j2.390.
  ASSERT_TRUE(path->zt_conjugate);
  EXPECT_TRUE(RoundsTo(path->zt_conjugate->re, "4.090"));
  EXPECT_TRUE(RoundsTo(path->zt_conjugate->im, "-2.402"));
}

// Each arc runs from its node to the next; a series part keeps the resistance, a shunt
// part the conductance, and C1 and L share one circle, run in opposite directions.
TEST(MatchPath, ArcsKeepTheirCircleBetweenTheNodes) {
  const std::optional<MatchPath> path = MatchPathAt(testing::TypicalParallel(), 144);
  ASSERT_TRUE(path);
  const PathPart parts[] = {PathPart::C2, PathPart::C1, PathPart::L, PathPart::Rfc};
  for (std::size_t i = 0; i < path->arcs.size(); ++i) {
    SCOPED_TRACE(i);
    const PathArc& arc = path->arcs[i];
    EXPECT_EQ(arc.part, parts[i]);
    // The count includes both ends, which must equal the nodes exactly so that neighbouring arcs
    // join without a gap.
    ASSERT_EQ(arc.points.size(), std::size_t(kArcPoints));
    EXPECT_EQ(arc.points.front(), path->nodes[i]);
    EXPECT_EQ(arc.points.back(), path->nodes[i + 1]);
    const bool shunt = arc.part == PathPart::C2 || arc.part == PathPart::Rfc;
    // The conductance of Z is R/(R² + X²). Node 0 gives 1/50 = 0.02, and node 1 gives
    // 3.584/(3.584² + 12.898²), again 0.02.
    auto kept = [shunt](Complex z) {
      return shunt ? z.re / ((z.re * z.re) + (z.im * z.im)) : z.re;
    };
    // Dividing by the first value makes the tolerance relative, so it is equally strict for a
    // conductance of 0.02 and a resistance of 3.584.
    const double first = kept(arc.points.front());
    for (const Complex& z : arc.points) EXPECT_NEAR(kept(z) / first, 1, 1e-12);
  }
  // C1 takes the reactance down, L brings it back up.
  EXPECT_LT(path->nodes[2].im, path->nodes[1].im);
  EXPECT_GT(path->nodes[3].im, path->nodes[2].im);
}

TEST(MatchPath, HasNoPathWhereABranchHasNoReactance) {
  Design design = testing::TypicalParallel();
  design.rfc = 0;  // RFC shorts the collector: its susceptance is infinite
  EXPECT_FALSE(MatchPathAt(design, 144));
  // Starts afresh, or the zero RFC from above would hide what a zero C1 does.
  design = testing::TypicalParallel();
  design.c1 = 0;
  EXPECT_FALSE(MatchPathAt(design, 144));
  // At zero frequency the capacitors are open and the coils are shorts, so the parts of the path
  // have no usable reactance.
  EXPECT_FALSE(MatchPathAt(testing::TypicalParallel(), 0));
}

TEST(VswrCircle, GivesTheWorkedCircleOfVswr2AndHoldsThatVswrAllRound) {
  const Design design = testing::TypicalParallel();
  const Complex zt = *TransistorImpedanceAt(design, 144);
  const std::optional<VswrCircle> circle = VswrCircleAbout(zt, 50, 2);
  // The centre is not Γ of Zt* itself. Circles about a point off the middle of the chart are
  // shifted towards the middle, so here it lies at −0.817 while Γ of Zt* is near −0.845.
  ASSERT_TRUE(circle);
  EXPECT_TRUE(RoundsTo(circle->centre.re, "-0.816656"));
  EXPECT_TRUE(RoundsTo(circle->centre.im, "-0.079162"));
  EXPECT_TRUE(RoundsTo(circle->radius, "0.101109"));
  for (const double vswr : kVswrCircles) {
    SCOPED_TRACE(vswr);
    const std::optional<VswrCircle> c = VswrCircleAbout(zt, 50, vswr);
    ASSERT_TRUE(c);
    for (int k = 0; k < 12; ++k) {
      // Twelve directions, 30° apart. The shortened π only moves a point along the circle, not off
      // it, so it costs no accuracy in the VSWR.
      const double turn = (k * 2 * 3.14159265358979) / 12;
      const Complex gamma{c->centre.re + c->radius * std::cos(turn),
                          c->centre.im + c->radius * std::sin(turn)};
      // Back to an impedance, so that MatchBetween judges the point without knowing of the circle.
      const std::optional<Complex> z = ImpedanceOfReflection(gamma, 50);
      ASSERT_TRUE(z);
      const MatchPoint match = MatchBetween(*z, zt);
      ASSERT_TRUE(match.vswr);
      EXPECT_NEAR(*match.vswr, vswr, 1e-9);
    }
  }
}

TEST(VswrCircle, HasNoCircleWithoutPowerToMatch) {
  // The first two have a transistor resistance of zero or less, the third has no reference for Γ,
  // and the last asks for a VSWR below 1, which cannot occur.
  EXPECT_FALSE(VswrCircleAbout({0, 2.4}, 50, 2));
  EXPECT_FALSE(VswrCircleAbout({-1, 2.4}, 50, 2));
  EXPECT_FALSE(VswrCircleAbout({4, 2.4}, 0, 2));
  EXPECT_FALSE(VswrCircleAbout({4, 2.4}, 50, 0.5));
  // VSWR 1 is the point Zt* itself.
  const std::optional<VswrCircle> point = VswrCircleAbout({4, 2.4}, 50, 1);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->radius, 0);
  // Zt has +2.4, so the point read back must have −2.4.
  EXPECT_NEAR(ImpedanceOfReflection(point->centre, 50)->im, -2.4, 1e-12);
}

TEST(ReadPoint, ReadsZloadOfTheTypicalUse) {
  const Design design = testing::TypicalParallel();
  const Complex zload = *LoadImpedanceAt(design, 144);
  const std::optional<PointReading> reading =
      ReadPoint(zload, 50, TransistorImpedanceAt(design, 144));
  ASSERT_TRUE(reading && reading->q && reading->vswr);
  EXPECT_TRUE(RoundsTo(reading->z.re, "4.082"));
  EXPECT_TRUE(RoundsTo(reading->z.im, "-2.390"));
  // Γ against Ro, worked out by hand: (Z − 50)/(Z + 50).
  const double re = zload.re, im = zload.im;
  const double d = (re + 50) * (re + 50) + im * im;
  // Numerator and denominator are multiplied by the conjugate of Z + 50, which leaves the real
  // divisor d. The cross terms of the imaginary part come down to 100 · im / d.
  const double g_re = ((re - 50) * (re + 50) + im * im) / d;
  const double g_im = (im * (re + 50) - (re - 50) * im) / d;
  EXPECT_NEAR(reading->gamma_magnitude, std::hypot(g_re, g_im), 1e-15);
  EXPECT_NEAR(reading->gamma_degrees, std::atan2(g_im, g_re) * 180 / 3.14159265358979, 1e-12);
  EXPECT_TRUE(RoundsTo(reading->gamma_magnitude, "0.8494"));
  // Both parts of Γ are negative, so the angle lies in the third quadrant. atan2 gives it as
  // −174.49, where a plain arctangent of the quotient would give about 5.5.
  EXPECT_TRUE(RoundsTo(reading->gamma_degrees, "-174.49"));
  // Q is |X|/R, here about 2.390/4.082.
  EXPECT_TRUE(RoundsTo(*reading->q, "0.5854"));
  EXPECT_TRUE(RoundsTo(*reading->vswr, "1.0034"));
}

TEST(ReadPoint, LeavesOutWhatAPointHasNot) {
  // A pure reactance has no Q; without Zt there is no VSWR; Z = −Ro has no Γ.
  const std::optional<PointReading> reactance = ReadPoint({0, 20}, 50, Complex{4, 2});
  ASSERT_TRUE(reactance);
  EXPECT_FALSE(reactance->q);
  // With no resistance, Z − 50 and Z + 50 have the same magnitude, so |Γ| is exactly 1.
  EXPECT_EQ(reactance->gamma_magnitude, 1);
  // A missing Zt costs only the VSWR; the reading itself must exist, as it is dereferenced here.
  EXPECT_FALSE(ReadPoint({10, 0}, 50, std::nullopt)->vswr);
  EXPECT_FALSE(ReadPoint({-50, 0}, 50, std::nullopt));
  // Γ = 1 is the open circuit: no impedance.
  EXPECT_FALSE(ImpedanceOfReflection({1, 0}, 50));
  const Complex z{7.5, -31};
  // To Γ and back must return the same impedance, which ties the two conversions to each other.
  EXPECT_NEAR(ImpedanceOfReflection(*ReflectionAgainst(z, 50), 50)->im, -31, 1e-12);
}

TEST(TracesOf, TakesTheConjugateOfZtAndKeepsTheGaps) {
  const std::vector<MatchPoint> sweep = Sweep(testing::TypicalParallel(), testing::kWorkedBand);
  const BandTraces traces = TracesOf(sweep);
  ASSERT_EQ(traces.zload.size(), sweep.size());
  // Index 2 is the point at 144 MHz. The traces keep the sweep's indices, so a trace entry can be
  // matched to its frequency.
  EXPECT_EQ(traces.zload[2], sweep[2].zload);
  EXPECT_EQ(traces.zt_conjugate[2]->im, -sweep[2].zt->im);
  // A default point has no Zt. Its entry must stay in the trace as an empty one; dropping it would
  // shift those after it and join the curve across the gap.
  MatchPoint gap;
  EXPECT_FALSE(TracesOf({gap}).zt_conjugate[0]);
}

}  // namespace
}  // namespace brevanto::check
