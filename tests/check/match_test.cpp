// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brevanto::check
