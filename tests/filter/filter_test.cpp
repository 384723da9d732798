// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonic filter's worked figures of docs/filter.md, to its tolerance of 1e-9 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "filter/cutoff.h"
#include "filter/e_series.h"
#include "filter/filter_design.h"
#include "filter/ladder.h"
#include "filter/prototype.h"

namespace brevanto::filter {
namespace {

// Checks the filter from its parts up to whole designs: prototype values and ripple, rounding to a
// capacitor series, then order, cutoff and elements for several bands, and last the response of a
// ladder. The design tests pass a band with its sample points to DesignFilter and test the result
// for a fault before reading its figures. The tolerance here scales with the expected value, so an
// expected zero would demand exact equality. Figures printed to nine digits often need 1e-8, since
// rounding 1.09378621 alone can shift it by 4.6e-9.
void ExpectNear(double expected, double actual, double relative = 1e-9) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << "expected " << expected;
}

// Both ends are included, so 144 to 146 in 21 points steps by 0.1. n must be at least 2, because
// the step divides by n - 1.
std::vector<double> Points(double from, double to, int n) {
  std::vector<double> p;
  for (int i = 0; i < n; ++i) p.push_back(from + ((to - from) * i) / (n - 1));
  return p;
}

TEST(Prototype, RippleAndSymmetricValues) {
  // A return loss of 20 dB reflects 1% of the power, so the ripple is -10·log10(0.99) = 0.04365
  // dB.
  ExpectNear(0.0436480540, RippleFromReturnLoss(20));
  for (const int n : kOrders) {
    const std::vector<double> g = ChebyshevValues(n, RippleFromReturnLoss(20));
    ASSERT_EQ(g.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) ExpectNear(g[static_cast<std::size_t>(n - 1 - k)], g[k], 1e-12);
  }
  EXPECT_TRUE(ChebyshevValues(4, 0.1).empty());
  EXPECT_TRUE(ChebyshevValues(7, 0).empty());
}

TEST(Prototype, IdealLossIsTheRippleAtTheEdge) {
  const double lar = RippleFromReturnLoss(20);
  const double e2 = RippleFactor(lar);
  for (const int n : kOrders) {
    // At the edge the Chebyshev polynomial is 1 for every order, so the loss is the ripple itself.
    ExpectNear(lar, *IdealLossDb(n, e2, 1.0), 1e-12);
    // At zero frequency the polynomial is 0 for odd orders and ±1 for even ones. The tolerance is
    // absolute because the expected loss can be 0.
    EXPECT_NEAR(*IdealLossDb(n, e2, 0.0), n % 2 == 1 ? 0.0 : lar, 1e-15);
  }
}

TEST(ESeries, NearestInRatioTiesUp) {
  struct Case {
    CapacitorSeries series;
    double c;
    double expected;
  };
  // The boundary between neighbours is their geometric mean, not their midpoint: 9.1 is halfway
  // between 8.2 and 10, but lies above √82 = 9.055 and so goes to 10.
  const Case cases[] = {
      {CapacitorSeries::kE12, 19.3208642, 18},
      {CapacitorSeries::kE12, 37.1483699, 39},
      {CapacitorSeries::kE12, 20.2075761, 22},
      {CapacitorSeries::kE24, 20.2075761, 20},
      {CapacitorSeries::kE12, 9.5, 10},
      {CapacitorSeries::kE12, 4.6, 4.7},
      {CapacitorSeries::kE12, 0.0089, 0.0082},
      {CapacitorSeries::kE12, 870, 820},
      {CapacitorSeries::kE12, 9.1, 10},
      {CapacitorSeries::kE24, 95.5, 100},
      // √(82·100) lies exactly between 82 and 100 in ratio: the larger value.
      {CapacitorSeries::kE12, std::sqrt(8200.0), 100},
  };
  for (const Case& c : cases) {
    // Exact equality: scaling by decades must give the same double as the literal, even for
    // 0.0082.
    EXPECT_EQ(*RoundToSeries(c.series, c.c), c.expected) << c.c;
  }
  EXPECT_FALSE(RoundToSeries(CapacitorSeries::kE12, 0));
  EXPECT_FALSE(RoundToSeries(CapacitorSeries::kE12, -1));
  EXPECT_FALSE(RoundToSeries(CapacitorSeries::kE12, HUGE_VAL));
  EXPECT_EQ(*RoundToSeries(CapacitorSeries::kNone, 20.2), 20.2);
}

// The typical use's band, 144 to 146 MHz in 21 points, every filter input at its default.
class TypicalFilter : public ::testing::Test {
 protected:
  std::vector<double> points = Points(144, 146, 21);
  FilterSpec wanted;
  // Designs afresh from wanted on each call, so a test changes wanted first and then calls again.
  FilterDesign Design() const { return DesignFilter(wanted, 50, 144, {144, 146, points}); }
};

TEST_F(TypicalFilter, OrderCutoffAndMargins) {
  const FilterDesign d = Design();
  ASSERT_TRUE(d);
  EXPECT_EQ(d.order, 7);
  EXPECT_FALSE(d.order_choice.short_of_margin);
  ExpectNear(0.0436480540, d.ripple_db);
  ExpectNear(1.09378621, d.headroom, 1e-8);
  ExpectNear(159.692787, d.fc_ideal, 1e-8);
  // The cutoff could rise by a further 1.05, to 174.67 MHz, before the attenuation at 288 MHz fell
  // to 40 dB. The two margins multiply to the square of the headroom: 1.1394·1.05 = 1.0938².
  ExpectNear(166.352161, d.fc, 1e-8);
  ExpectNear(1.13939836, d.margin_band, 1e-8);
  ExpectNear(1.05, d.margin_harmonic);
  ExpectNear(43.6808536, *d.attenuation_at_2flo_db, 1e-8);
  ExpectNear(46.6940574, *d.attenuation_at_2flo_ideal_db, 1e-8);
  ExpectNear(43.2833491, *d.least_return_loss_db, 1e-8);
  EXPECT_EQ(d.least_return_loss_f, 146);
  EXPECT_FALSE(d.below_rl_min);
}

TEST_F(TypicalFilter, ElementsAsBuiltBesideTheIdealOnes) {
  const FilterDesign d = Design();
  ASSERT_TRUE(d);
  // Only the capacitors, at even indexes, are rounded: 19.32 becomes 18 and 37.15 becomes 39. The
  // inductors keep their ideal values.
  const std::vector<double> built = {18, 68.7328071, 39, 77.5717130, 39, 68.7328071, 18};
  const std::vector<double> ideal = {19.3208642, 68.7328071, 37.1483699, 77.5717130,
                                     37.1483699, 68.7328071, 19.3208642};
  ASSERT_EQ(d.built.elements.size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    ExpectNear(built[i], d.built.elements[i], 1e-8);
    ExpectNear(ideal[i], d.ideal[i], 1e-8);
  }
  EXPECT_EQ(d.built.lpar, 1);
}

TEST_F(TypicalFilter, ForcedShortOrderKeepsItsCutoff) {
  wanted.order = 5;
  FilterDesign d = Design();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d.order_choice.short_of_margin);
  ExpectNear(28.0513, *d.order_choice.short_attenuation_db, 1e-5);
  // The cutoff stays 1.05 above the band's top, 146·1.05 = 153.3, although order 5 then gives only
  // 28.05 dB at 288 MHz.
  ExpectNear(153.3, d.fc);
  EXPECT_EQ(d.built.elements[0], 22);
  EXPECT_EQ(d.built.elements[2], 39);
  EXPECT_EQ(d.built.elements[4], 22);

  // Order 5 is still forced; without a series the capacitors keep the values that were rounded to
  // 22 and 39 above.
  wanted.series = CapacitorSeries::kNone;
  d = Design();
  ASSERT_TRUE(d);
  ExpectNear(20.2075761, d.built.elements[0], 1e-8);
  ExpectNear(37.4407834, d.built.elements[2], 1e-8);
  ExpectNear(20.2075761, d.built.elements[4], 1e-8);
  ExpectNear(28.8258791, *d.least_return_loss_db, 1e-8);
}

TEST(FilterDesign, DefaultBandNeedsNineElements) {
  const std::vector<double> points = Points(136.8, 151.2, 21);
  const FilterDesign d = DesignFilter({}, 50, 144, {136.8, 151.2, points});
  ASSERT_TRUE(d);
  // Order 7 reaches 40 dB at 273.6 MHz only with a cutoff up to 165.9 MHz, short of the
  // 151.2·1.05² = 166.7 that a margin of 1.05 on both sides takes.
  EXPECT_EQ(d.order, 9);
  ExpectNear(189.121257, d.fc, 1e-8);
  ExpectNear(20.9082938, *d.least_return_loss_db, 1e-8);
  // Compared with the sample itself, since the computed double need not equal the literal 144.72.
  EXPECT_EQ(d.least_return_loss_f, points[11]);  // 144.72 MHz
}

TEST(FilterDesign, FiftyMegahertzFallsBelowRlMin) {
  const std::vector<double> points = Points(50, 52, 21);
  const FilterDesign d = DesignFilter({}, 50, 50, {50, 52, points});
  ASSERT_TRUE(d);
  EXPECT_EQ(d.order, 7);
  // This cutoff puts the inner capacitors at 109.545 pF, the tie √(100·120), so the 120 below
  // depends on ties going up.
  ExpectNear(56.4127907, d.fc, 1e-8);
  const double caps[] = {56, 120, 120, 56};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.built.elements[2 * i], caps[i]);
  // A low return loss only sets this flag; the design itself remains valid.
  EXPECT_TRUE(d.below_rl_min);
  ExpectNear(19.2654819, *d.least_return_loss_db, 1e-8);
  EXPECT_EQ(d.least_return_loss_f, 52);
}

TEST(FilterDesign, BandFaults) {
  const std::vector<double> octave = Points(100, 200, 3);
  // Twice the lower end equals the upper end here, and that equality is already a fault. 150 lies
  // inside the band, so only the width is at issue.
  EXPECT_EQ(DesignFilter({}, 50, 150, {100, 200, octave}).fault, FilterFault::kOctave);
  const std::vector<double> band = Points(144, 146, 3);
  EXPECT_EQ(DesignFilter({}, 50, 150, {144, 146, band}).fault, FilterFault::kOutsideBand);
  EXPECT_EQ(DesignFilter({}, 50, 143.9, {144, 146, band}).fault, FilterFault::kOutsideBand);
  // The band's ends are inside.
  EXPECT_TRUE(DesignFilter({}, 50, 146, {144, 146, band}));
}

TEST(Ladder, ShortedShuntBranchGivesNoTransmission) {
  // 1 nH with 1000000/((2π·f)²·1) pF resonates at f: Cf1's branch shorts the input.
  const double f = 100;
  const double w = 2 * 3.14159265358979 * f;
  // With f in MHz and 1 nH this comes to about 2533 pF.
  const double c = 1000000000.0 / (w * w);
  Ladder ladder{{c, 50, 10}, 1};
  // At the series resonance S21 is 0 (no insertion loss to show) and S11 about −1.
  const FilterResponse r = ResponseAt(ladder, 50, f, nullptr);
  ASSERT_TRUE(r.s);
  // Rounding in w and c can leave a trace of transmission, so a very large loss passes as well as
  // none.
  EXPECT_TRUE(!r.insertion_loss_db || *r.insertion_loss_db > 200);
  // Total reflection means a return loss of about 0 dB.
  EXPECT_LT(std::abs(*r.return_loss_db), 1e-3);
  // A lossless ladder keeps |S11|² + |S21|² = 1; a lossy one takes power.
  Ladder plain{{20, 70, 20}, 1};
  for (const double freq : {50.0, 150.0, 400.0}) {
    // A null pointer for the qualities makes the elements lossless.
    const FilterResponse lossless = ResponseAt(plain, 50, freq, nullptr);
    const ElementQualities q{1000, 200, 1000};
    const FilterResponse lossy = ResponseAt(plain, 50, freq, &q);
    auto power = [](const TwoPort& s) {
      return s.s11.re * s.s11.re + s.s11.im * s.s11.im + s.s21.re * s.s21.re + s.s21.im * s.s21.im;
    };
    EXPECT_NEAR(power(*lossless.s), 1, 1e-12);
    EXPECT_LT(power(*lossy.s), 1);
  }
}

}  // namespace
}  // namespace brevanto::filter
