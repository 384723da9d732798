// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "check/worked_designs.h"

namespace brevanto {
namespace {

TEST(TuningView, APerfectMatchAndTheShares) {
  EXPECT_EQ(ReturnLossText(std::numeric_limits<double>::infinity(), ","), "> 100 dB");
  EXPECT_EQ(ReturnLossText(16.7566080, ","), "16,8 dB");
  EXPECT_EQ(ShareText(0.5967, ","), "60 %");
  EXPECT_EQ(ShareText(0.9971, "."), "100 %");
}

// The first build without a match names the factors other than 1, with the decimals they
// need, and the calculator's reason in its words.
TEST(TuningView, TheNoMatchLine) {
  const check::Design design = check::testing::TypicalParallel();
  tuning::GridFigures grid;
  grid.builds = 945;
  grid.failed = 315;
  tuning::ExactTuning tuning;
  tuning.no_match = tuning::NoMatchReason::C1NotCapacitance;
  tuning.failed_capacitance = -2410.3;
  grid.first_failure = tuning::GridFailure{{136.8, {0.001, 1, 0.001, 0.9, 1}}, tuning};
  EXPECT_EQ(NoMatchLine(design, grid, ","),
            "A 136,8 MHz con RL × 0,001, L × 0,001 e RFC × 0,90: C1 risulterebbe −2410 pF: serve "
            "una L maggiore; 315 combinazioni su 945 senza adattamento: ridurre lo scarto o "
            "rivedere L");
  grid.first_failure->tuning.no_match = tuning::NoMatchReason::ReqNegative;
  grid.first_failure->at.factors = {};
  EXPECT_EQ(NoMatchLine(design, grid, ","),
            "A 136,8 MHz: Req negativo: il transistor non eroga potenza; 315 combinazioni su 945 "
            "senza adattamento: ridurre lo scarto o rivedere L");
  grid.first_failure.reset();
  EXPECT_EQ(NoMatchLine(design, grid, ","), "");
}

}  // namespace
}  // namespace brevanto
