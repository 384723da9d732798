// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "check/impedance.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using testing::kWorkedSweep;
using testing::RoundsTo;
using testing::WorkedSweepRow;

TEST(Sweep, GivesTheWorkedFiguresOfTheTypicalUse) {
  const std::vector<MatchPoint> sweep = Sweep(testing::TypicalParallel(), testing::kWorkedBand);
  ASSERT_EQ(sweep.size(), std::size(kWorkedSweep));
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    SCOPED_TRACE(i);
    const MatchPoint& p = sweep[i];
    const WorkedSweepRow& row = kWorkedSweep[i];
    EXPECT_EQ(p.f, 140.0 + 2.0 * double(i));
    ASSERT_TRUE(p.zload && p.zt && p.gamma && p.return_loss_db && p.vswr && p.mismatch_loss_db);
    EXPECT_TRUE(RoundsTo(p.zload->re, row.zload_re));
    EXPECT_TRUE(RoundsTo(p.zload->im, row.zload_im));
    EXPECT_TRUE(RoundsTo(p.zt->re, row.zt_re));
    EXPECT_TRUE(RoundsTo(p.zt->im, row.zt_im));
    EXPECT_TRUE(RoundsTo(std::hypot(p.gamma->re, p.gamma->im), row.gamma));
    EXPECT_TRUE(RoundsTo(*p.return_loss_db, row.return_loss));
    EXPECT_TRUE(RoundsTo(*p.vswr, row.vswr));
    EXPECT_TRUE(RoundsTo(*p.mismatch_loss_db, row.mismatch_loss));
  }
}

TEST(MatchAt, GivesTheWorkedReflectionOfTheSeriesModel) {
  const MatchPoint p = MatchAt(testing::TypicalSeries(), 144);
  ASSERT_TRUE(p.gamma);
  EXPECT_TRUE(RoundsTo(std::hypot(p.gamma->re, p.gamma->im), "0.00405376"));
}

// The reflection figures of one point from its own Zt and Zload, in long double and by a
// route of its own: the sums of squares are never square-rooted before the quotient, and
// 1 − |Γ|² comes from the resistances, where 1 − |Γ| would cancel.
struct ExactFigures {
  long double return_loss_db;
  long double vswr;
  long double mismatch_loss_db;
};

ExactFigures Exact(Complex zt, Complex zload) {
  const long double rt = zt.re, xt = zt.im, rl = zload.re, xl = zload.im;
  const long double sum2 = (rl + rt) * (rl + rt) + (xl + xt) * (xl + xt);
  const long double difference2 = (rl - rt) * (rl - rt) + (xl + xt) * (xl + xt);
  const long double g2 = difference2 / sum2;
  const long double q = (4 * rt * rl) / sum2;  // 1 − |Γ|²
  const long double g = std::sqrt(g2);
  const long double ln10 = std::log(10.0L);
  return {(-10 * std::log1p(-q)) / ln10, ((1 + g) * (1 + g)) / q, (-10 * std::log(q)) / ln10};
}

double RelativeError(double value, long double exact) {
  return double(std::fabs((value - exact) / exact));
}

// From 1 kHz, where RFC all but shorts the collector and |Γ| lies within 1e-19 of 1, to
// 5 GHz: every figure of every point within 1e-12 of its exact value.
TEST(Sweep, KeepsItsDigitsNearTotalReflection) {
  const std::vector<MatchPoint> sweep = Sweep(testing::TypicalParallel(), Band{0.001, 5000, 10001});
  ASSERT_EQ(sweep.size(), 10001u);
  const char* const names[] = {"return loss", "VSWR", "mismatch loss"};
  double worst[3] = {0, 0, 0};
  double worst_f[3] = {0, 0, 0};
  for (const MatchPoint& p : sweep) {
    ASSERT_TRUE(p.zload && p.zt && p.return_loss_db && p.vswr && p.mismatch_loss_db) << p.f;
    const ExactFigures exact = Exact(*p.zt, *p.zload);
    const double errors[3] = {RelativeError(*p.return_loss_db, exact.return_loss_db),
                              RelativeError(*p.vswr, exact.vswr),
                              RelativeError(*p.mismatch_loss_db, exact.mismatch_loss_db)};
    for (int k = 0; k < 3; ++k) {
      if (!(errors[k] <= worst[k])) {
        worst[k] = errors[k];
        worst_f[k] = p.f;
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_LE(worst[k], 1e-12) << names[k] << " at " << worst_f[k] << " MHz";
    std::ostringstream worst_text;
    worst_text << worst[k] << " at " << worst_f[k] << " MHz";
    RecordProperty(names[k], worst_text.str());
  }
  // The first point's VSWR is some 1.806e19 and its mismatch loss 186.55 dB, not the 2^54
  // and 156.54 dB that 1 − |Γ| leaves.
  EXPECT_NEAR(*sweep.front().vswr / 1.806e19, 1, 1e-3);
  EXPECT_NEAR(*sweep.front().mismatch_loss_db, 186.55, 0.01);
}

}  // namespace
}  // namespace brevanto::check
