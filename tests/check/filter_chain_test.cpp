// SPDX-License-Identifier: GPL-3.0-or-later
// The chain, transistor to antenna, with the harmonic filter: the worked figures of
// docs/filter.md, to its tolerances (1e-9 relative; 1e-6 where a coil enters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "check/check_report.h"
#include "check/network.h"
#include "check/s_parameters.h"
#include "check/spurious_limit.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

// docs/filter.md prints its figures to nine significant digits: each is held to half a unit
// of its last digit, or to the relative tolerance where that is wider.
void ExpectNear(double expected, std::optional<double> actual, double relative = 1e-9) {
  // The assertion must precede the dereferences below. It leaves only this helper, so after an
  // absent figure the calling test carries on with its next one.
  ASSERT_TRUE(actual) << "expected " << expected;
  // For 50.4905092 the logarithm's floor is 1, giving 5 × 10^(1 − 9) = 5e-8, half a unit of the
  // ninth digit. An expected 0 would leave no tolerance at all, so give this helper only nonzero
  // figures.
  const double printed = 5 * std::pow(10.0, std::floor(std::log10(std::abs(expected))) - 9);
  EXPECT_NEAR(*actual, expected, std::max(std::abs(expected) * relative, printed))
      << "expected " << expected;
}

// The worked figures hold for this band only: the same design checked over DefaultBand(144) gets
// another filter and another return loss.
constexpr Band kFilterBand{144, 146, 21};

// Works on a copy, and must come before a test sets anything through d.filter->, which needs a
// filter to be there.
Design WithFilter(Design d) {
  d.filter = FilterInput{};
  return d;
}

// Prepares a copy of whatever design it is given, for calling SParametersAt without RunCheck; the
// caller's design stays unprepared.
Design PreparedTypical(Design d) {
  PrepareNetwork(d, kFilterBand);
  return d;
}

// RunCheck takes unprepared designs in the other tests; the preparation here serves the direct
// calls to SParametersAt and MatchAt further down.
TEST(FilterChain, TypicalUseAtTheDesignFrequency) {
  Design d = WithFilter(testing::TypicalParallel());
  PrepareNetwork(d, kFilterBand);
  const CheckReport r = RunCheck(d, kFilterBand);
  ASSERT_TRUE(r.filter);
  const FilterReport& f = *r.filter;
  ExpectNear(50.4905092, f.zf->re);
  ExpectNear(-0.248582239, f.zf->im);
  ExpectNear(4.03957590, r.at_design.zload->re);
  ExpectNear(-2.40161898, r.at_design.zload->im);
  // Three forms of one mismatch: −20·log10(0.00617944) = 44.181 dB, and 1.00617944 / 0.99382056 =
  // 1.012436.
  ExpectNear(0.00617944291, r.at_design.gamma_magnitude);
  ExpectNear(44.1810135, r.at_design.return_loss_db);
  ExpectNear(1.01243573, r.at_design.vswr);
  const std::optional<SParameters> s = SParametersAt(d, 144);
  ASSERT_TRUE(s);
  // No losses are in this response, so |s11|² + |s21|² = 0.723888 + 0.276112 = 1.
  ExpectNear(-0.846847978, s->s11.re);
  ExpectNear(-0.0820773494, s->s11.im);
  ExpectNear(0.524719805, s->s21.re);
  ExpectNear(-0.0279452500, s->s21.im);
  ASSERT_EQ(f.retuned.fault, RetuneFault::kNone);
  ExpectNear(46.5247061, f.retuned.c1);
  ExpectNear(56.9317970, f.retuned.c2);
  // Without losses the retuned match is exact and its return loss would be infinite, so the field
  // is left empty. With the losses in the response it holds a finite figure.
  EXPECT_FALSE(f.retuned.return_loss_db);
  // Retuned, the collector sees its conjugate match exactly.
  Design retuned = d;
  retuned.c1 = f.retuned.c1;
  retuned.c2 = f.retuned.c2;
  EXPECT_LT(*MatchAt(retuned, 144).gamma_magnitude, 1e-9);
  // The worst point is the band's upper edge, a little below the 44.18 dB at 144 MHz.
  ExpectNear(43.2833491, f.worst_return_loss_db);
  EXPECT_EQ(f.worst_return_loss_f, 146);
}

TEST(FilterChain, TypicalUseHarmonicsAgainstTheLimit) {
  const CheckReport r = RunCheck(WithFilter(testing::TypicalParallel()), kFilterBand);
  ASSERT_TRUE(r.filter);
  const FilterReport& f = *r.filter;
  ASSERT_EQ(f.chain.size(), 4u);
  // Entry i belongs to harmonic i + 2. Each margin is the chain's attenuation less the 53 dB
  // limit: 90.985 − 53 = 37.985.
  const double chain[] = {90.9850265, 102.988351, 118.600568, 165.901640};
  const double margin[] = {37.9850265, 49.9883506, 65.6005681, 112.901640};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f.chain[i].n, static_cast<int>(i) + 2);
    ExpectNear(chain[i], f.chain[i].chain_db);
    ExpectNear(margin[i], f.chain[i].margin_db);
    ExpectNear(-chain[i], f.chain[i].level_dbc);
  }
  // The two shares do not add up to the chain: 41.677 + 47.763 = 89.440 dB against 90.985 at the
  // second harmonic, and 111.072 against 102.988 at the third. A plain sum cannot replace the
  // chain's figure.
  ExpectNear(41.6772955, f.chain[0].match_db);
  ExpectNear(47.7627869, f.chain[0].filter_db);
  ExpectNear(30.6996479, f.chain[1].match_db);
  ExpectNear(80.3727448, f.chain[1].filter_db);
  ExpectNear(53, f.limit_dbc);
  // Ten watts are 40 dBm, and 40 − 53 = −13 dBm.
  ExpectNear(-13, f.limit_dbm);
  EXPECT_EQ(f.within_limit, true);
  // The check's own harmonics are the chain's.
  ExpectNear(90.9850265, r.harmonics[0].attenuation_db);
  ExpectNear(102.988351, r.harmonics[1].attenuation_db);
  ASSERT_EQ(f.harmonics.size(), 8u);
  ExpectNear(47.7627869, f.harmonics[0].insertion_loss_db);
}

TEST(FilterChain, TypicalUsePartsAtPo) {
  const CheckReport r = RunCheck(WithFilter(testing::TypicalParallel()), kFilterBand);
  ASSERT_TRUE(r.filter);
  const FilterReport& f = *r.filter;
  ASSERT_EQ(f.parts.size(), 7u);
  // Capacitors sit at the even places and coils at the odd ones. The zeros only keep the places
  // aligned and are never compared.
  const double v[] = {32.2531538, 0, 40.4362997, 0, 40.6384939, 0, 32.0957147};
  const double i[] = {0, 0.578261640, 0, 0.664253085, 0, 0.580184082, 0};
  const double loss_c[] = {0.00847089394, 0, 0.0288482708, 0, 0.0291374929, 0, 0.00838839690};
  for (std::size_t k = 0; k < 7; ++k) {
    if (k % 2 == 0) {
      ExpectNear(v[k], f.parts[k].v_peak);
      ExpectNear(loss_c[k], f.parts[k].loss_w);
    } else {
      ExpectNear(i[k], f.parts[k].i_rms);
    }
  }
  ASSERT_TRUE(r.stress);
}

TEST(FilterChain, ShortOrderAndNoSeries) {
  Design d = WithFilter(testing::TypicalParallel());
  d.filter->wanted.order = 5;
  CheckReport r = RunCheck(d, kFilterBand);
  ASSERT_TRUE(r.filter && r.filter->design);
  ExpectNear(55.7606499, r.at_design.return_loss_db);
  ExpectNear(74.0021361, r.filter->chain[0].chain_db);
  // At this order the third harmonic is the weaker one, by 0.14 dB, so the second alone does not
  // settle whether the limit is met.
  ExpectNear(73.8653387, r.filter->chain[1].chain_db);
  EXPECT_EQ(r.filter->within_limit, true);
  // The same design is checked again with only the series changed; the second harmonic's
  // attenuation falls from 74.00 to 72.80 dB.
  d.filter->wanted.series = filter::CapacitorSeries::kNone;
  r = RunCheck(d, kFilterBand);
  ExpectNear(72.7998530, r.filter->chain[0].chain_db);
}

TEST(FilterChain, DefaultBand) {
  const Design d = WithFilter(testing::TypicalParallel());
  const CheckReport r = RunCheck(d, DefaultBand(144));
  ASSERT_TRUE(r.filter && r.filter->design);
  // The order was not set here, and the band decides it: the same design over kFilterBand has
  // seven parts.
  EXPECT_EQ(r.filter->design.order, 9);
  ExpectNear(20.7810485, r.at_design.return_loss_db);
  ExpectNear(99.1717659, r.filter->chain[0].chain_db);
}

TEST(FilterChain, FiftyMegahertzUnderTheUsRule) {
  Design d = WithFilter(testing::FiftyMegahertz());
  d.filter->limit.rule = SpuriousRule::kUsa;
  const CheckReport r = RunCheck(d, {50, 52, 21});
  ASSERT_TRUE(r.filter && r.filter->design);
  ExpectNear(30.8656237, r.at_design.return_loss_db);
  ExpectNear(81.7657880, r.filter->chain[0].chain_db);
  ExpectNear(60, r.filter->limit_dbc);
  // 50 W are 46.9897 dBm, less 60 dB. The figure is written to six digits, hence the wider
  // tolerance.
  ExpectNear(-13.0103, r.filter->limit_dbm, 1e-5);
  ExpectNear(21.7657880, r.filter->chain[0].margin_db);
}

TEST(SpuriousLimit, Rules) {
  struct Case {
    SpuriousRule rule;
    double f;
    double po;
    std::optional<double> expected;
  };
  // The rows try both sides of each rule's steps. For kItu at 144 MHz, 43 + 10·log10(Po) gives 53
  // at 10 W and stops at 70; 30 MHz still counts as the lower range, with 50 at most. For kUsa, 30
  // MHz already belongs to the upper range, where the limit follows Po / 25 µW (10 W gives 4e5)
  // but stays between 40 and 60. Empty braces mean no limit is given.
  const Case cases[] = {
      {SpuriousRule::kItu, 144, 10, 53},   {SpuriousRule::kItu, 144, 100, 63},
      {SpuriousRule::kItu, 144, 1e6, 70},  {SpuriousRule::kItu, 30, 1000, 50},
      {SpuriousRule::kUsa, 144, 50, 60},   {SpuriousRule::kUsa, 144, 0.1, 40},
      {SpuriousRule::kUsa, 144, 25, 60},   {SpuriousRule::kUsa, 29.9, 100, 43},
      {SpuriousRule::kUsa, 225.1, 10, {}}, {SpuriousRule::kUsa, 30, 10, 10 * std::log10(4e5)},
  };
  for (const Case& c : cases) {
    const std::optional<double> l = SpuriousLimitDbc({c.rule, 0}, c.f, c.po);
    // Presence is compared first, so a row without a limit fails if one is returned, and the
    // dereferences below are reached only when both exist.
    ASSERT_EQ(l.has_value(), c.expected.has_value()) << c.f << " " << c.po;
    if (l) {
      EXPECT_NEAR(*l, *c.expected, 1e-12) << c.f << " " << c.po;
    }
  }
  // A limit that depends on the power is absent without it; a typed one needs no power.
  EXPECT_FALSE(SpuriousLimitDbc({SpuriousRule::kItu, 0}, 144, std::nullopt));
  EXPECT_EQ(SpuriousLimitDbc({SpuriousRule::kTyped, 66}, 144, std::nullopt), 66);
}

}  // namespace
}  // namespace brevanto::check

namespace brevanto::check {
namespace {

// The figures where a coil of docs/coil.md enters, to 1e-6: the filter's coils wound, their
// losses and the chain's totals, and the responses with the losses in them.
constexpr double kCoil = 1e-6;

TEST(FilterChainCoils, TypicalUseCoilsAndLosses) {
  const CheckReport r = RunCheck(WithFilter(testing::TypicalParallel()), kFilterBand);
  ASSERT_TRUE(r.filter && r.losses);
  const FilterReport& f = *r.filter;
  ASSERT_EQ(f.coils.size(), 3u);
  const double turns[] = {4.18454419, 4.58418954, 4.18454419};
  const double qu[] = {398.907250, 409.015716, 398.907250};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(f.coils[i]);
    ExpectNear(turns[i], f.coils[i].figures.turns, kCoil);
    ExpectNear(qu[i], f.coils[i].figures.qu, kCoil);
  }
  const double coil_loss[] = {0.0521294663, 0.0757134274, 0.0524766533};
  // Coil i is part 2i + 1 of the ladder, between two capacitors.
  for (std::size_t i = 0; i < 3; ++i) ExpectNear(coil_loss[i], f.parts[2 * i + 1].loss_w, kCoil);
  ExpectNear(0.234902990, r.losses->p_l, kCoil);
  ExpectNear(0.0174117443, r.losses->p_rfc, kCoil);
  ExpectNear(0.0671912161, r.losses->p_c1, kCoil);
  ExpectNear(0.0505408802, r.losses->p_c2, kCoil);
  // The total takes in the filter: 0.370047 W in the four parts above, 0.180320 in its coils and
  // 0.074845 in its capacitors. The efficiency is then 10 / 10.625211 = 0.941158.
  ExpectNear(0.625211432, r.losses->total, kCoil);
  ExpectNear(0.941157742, r.losses->efficiency, kCoil);
  ExpectNear(0.263375809, r.losses->insertion_loss_db, kCoil);
}

TEST(FilterChainCoils, TypicalUseWithTheLossesInTheResponse) {
  Design d = WithFilter(testing::TypicalParallel());
  d.losses_in_response = true;
  const CheckReport r = RunCheck(d, kFilterBand);
  ASSERT_TRUE(r.filter);
  // The same filter: the search is lossless.
  EXPECT_EQ(r.filter->design.built.elements[0], 18);
  // No coil's loss enters the cutoff, so it keeps the tight default tolerance while the figures
  // after it use kCoil.
  ExpectNear(166.352161, r.filter->design.fc);
  ExpectNear(39.1215465, r.at_design.return_loss_db, kCoil);
  ExpectNear(1.02237611, r.at_design.vswr, kCoil);
  ExpectNear(46.5291872, r.filter->retuned.c1, kCoil);
  ExpectNear(56.9348130, r.filter->retuned.c2, kCoil);
  // Finite now, and below the 39.12 dB of the parts as they stand: with losses, the retuned values
  // are not expected to give an exact match.
  ExpectNear(35.5965328, r.filter->retuned.return_loss_db, kCoil);
  ExpectNear(90.7297223, r.filter->chain[0].chain_db, kCoil);
  ExpectNear(102.725121, r.filter->chain[1].chain_db, kCoil);
}

TEST(FilterChainCoils, FiftyMegahertzTotalLoss) {
  Design d = WithFilter(testing::FiftyMegahertz());
  d.filter->limit.rule = SpuriousRule::kUsa;
  const CheckReport r = RunCheck(d, {50, 52, 21});
  ASSERT_TRUE(r.losses);
  ExpectNear(4.23701207, r.losses->total, kCoil);
  ExpectNear(0.921879692, r.losses->efficiency, kCoil);
}

// The losses asked for where a coil cannot be wound: no response, and the check says why.
TEST(FilterChain, LossesWithoutACoilsQGiveNoResponse) {
  Design d = WithFilter(testing::TypicalParallel());
  d.losses_in_response = true;
  // The winding is written out so that the test rests on the small inductance and not on the
  // default geometry.
  d.l_coil.geometry = {1.0, 6, 2.0};
  d.l = 0.5;  // less than one turn
  const CheckReport r = RunCheck(d, kFilterBand);
  EXPECT_FALSE(r.at_design.zload);
  EXPECT_FALSE(r.at_design.return_loss_db);
  // The filter's report is still there; only what needs a response, its chain and its band, comes
  // out empty.
  ASSERT_TRUE(r.filter);
  EXPECT_TRUE(r.filter->chain.empty());
  EXPECT_TRUE(r.filter->band.empty());
  EXPECT_FALSE(SParametersAt(PreparedTypical(d), 144));
}

}  // namespace
}  // namespace brevanto::check
