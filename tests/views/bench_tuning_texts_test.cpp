// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/bench_tuning_texts.h"

#include <gtest/gtest.h>

#include "views/tuning_view.h"

namespace brevanto {
namespace {

// Without a match the line gives the calculator's own words; with one, C1* and C2*.
TEST(BenchTuningTexts, TheExactTuningLine) {
  tuning::ExactTuning t;
  t.no_match = tuning::NoMatchReason::ReqNegative;
  // The tail comes from NoMatchWords itself, so this pins the prefix and that both texts share
  // their wording, not the wording.
  EXPECT_EQ(ExactTuningLine(t, 50, ","),
            "Per questo transistor nessun adattamento: " + NoMatchWords(t, 50, ","));
  tuning::ExactTuning matched;
  matched.no_match = tuning::NoMatchReason::None;
  matched.c1 = 46.394;
  matched.c2 = 57.176;
  // Two decimals, rounded: 46.394 gives 46.39 and 57.176 gives 57.18.
  EXPECT_EQ(ExactTuningLine(matched, 50, "."), "Per questo transistor: C1* 46.39 pF, C2* 57.18 pF");
}

TEST(BenchTuningTexts, SaysAPerfectMatchAndAMissingFigure) {
  // A zero reflection has an infinite return loss, so the line gives a bound, > 100 dB, in place
  // of a figure.
  check::MatchPoint perfect;
  perfect.gamma_magnitude = 0;
  perfect.vswr = 1;
  EXPECT_EQ(SettingsMatchLine(perfect, ","),
            "Con questa regolazione, a f: perdita di ritorno > 100 dB, ROS 1,000");
  // A default MatchPoint has no figures: a dash stands for each, the unit stays.
  EXPECT_EQ(SettingsMatchLine(check::MatchPoint{}, ","),
            "Con questa regolazione, a f: perdita di ritorno — dB, ROS —");
  // 66 lies above the upper end, 65.
  EXPECT_EQ(OutsideRangeLine("C2 regolato", 66, 50, 65, true, ","),
            "C2 regolato 66,00 pF è fuori dalla portata del compensatore: da 50,00 a 65,00 pF "
            "(il compensatore indicato)");
}

}  // namespace
}  // namespace brevanto
