// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match.h"

#include <gtest/gtest.h>

#include "check/impedance.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using testing::RoundsTo;

struct SweepRow {
  const char* zload_re;
  const char* zload_im;
  const char* zt_re;
  const char* zt_im;
  const char* gamma;
  const char* return_loss;
  const char* vswr;
  const char* mismatch_loss;
};

// The typical use over 140:148:5, as docs/check.md prints it.
constexpr SweepRow kWorkedSweep[] = {
    {"5.08786", "-4.87832", "4.14808", "2.36810", "0.280053", "11.06", "1.778", "0.3547"},
    {"4.54819", "-3.59149", "4.11894", "2.38506", "0.146334", "16.69", "1.3428", "0.09401"},
    {"4.08238", "-2.38964", "4.08981", "2.40154", "0.00171687", "55.31", "1.0034", "1.28e-05"},
    {"3.67768", "-1.26312", "4.06069", "2.41756", "0.155459", "16.17", "1.3682", "0.1062"},
    {"3.32398", "-0.20353", "4.03159", "2.43311", "0.30434", "10.33", "1.875", "0.4221"},
};

TEST(Sweep, GivesTheWorkedFiguresOfTheTypicalUse) {
  const std::vector<MatchPoint> sweep = Sweep(testing::TypicalParallel(), testing::kWorkedBand);
  ASSERT_EQ(sweep.size(), std::size(kWorkedSweep));
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    SCOPED_TRACE(i);
    const MatchPoint& p = sweep[i];
    const SweepRow& row = kWorkedSweep[i];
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
