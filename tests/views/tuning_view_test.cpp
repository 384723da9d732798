// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "check/worked_designs.h"

namespace brevanto {
namespace {

// Fixes the exact Italian wording for return losses, shares and builds without a match.
// NoMatchWords gives the reason alone; NoMatchLine puts the frequency and the changed factors
// before that reason and the count of failures after it. The results are filled in by hand rather
// than computed, so these tests depend on the wording and not on the matching formulas. The caller
// passes the decimal separator.
TEST(TuningView, APerfectMatchAndTheShares) {
  EXPECT_EQ(ReturnLossText(std::numeric_limits<double>::infinity(), ","), "> 100 dB");
  EXPECT_EQ(ReturnLossText(16.7566080, ","), "16,8 dB");
  EXPECT_EQ(ShareText(0.5967, ","), "60 %");
  // Shares round to whole percents, so 99.71 % reads as 100 % and does not prove that every build
  // passed.
  EXPECT_EQ(ShareText(0.9971, "."), "100 %");
}

// Each of the calculator's reasons in its own words, with "," as the separator.
TEST(TuningView, NamesEachReasonForNoMatch) {
  const struct {
    tuning::NoMatchReason reason;
    double req;
    // Empty when the formulas gave no finite capacitance; the words then say infinite instead of
    // quoting a figure.
    std::optional<double> failed;
    const char* words;
  } cases[] = {
      {tuning::NoMatchReason::ReqNotBelowRo, 51.9999999997, std::nullopt,
       "Req 52,00 Ω non è minore di Ro 50 Ω"},
      {tuning::NoMatchReason::ReqNegative, -3, std::nullopt,
       "Req negativo: il transistor non eroga potenza"},
      {tuning::NoMatchReason::C1NotCapacitance, 10, -3.214,
       "C1 risulterebbe −3,21 pF: serve una L maggiore"},
      {tuning::NoMatchReason::C1NotCapacitance, 10, std::nullopt,
       "C1 risulterebbe infinita: serve una L maggiore"},
      {tuning::NoMatchReason::C2NotCapacitance, 10, 0.0, "C2 risulterebbe 0 pF"},
      {tuning::NoMatchReason::NotFinite, 0, std::nullopt, "un valore non sarebbe finito"},
  };
  for (const auto& c : cases) {
    // A fresh result for each row keeps a capacitance from one case out of the next.
    tuning::ExactTuning t;
    t.no_match = c.reason;
    t.req = c.req;
    t.failed_capacitance = c.failed;
    EXPECT_EQ(NoMatchWords(t, 50, ","), c.words);
  }
  // With the harmonic filter the match is into its Zf, whose 1/Gf stands for Ro.
  tuning::ExactTuning into_filter;
  into_filter.no_match = tuning::NoMatchReason::ReqNotBelowRo;
  into_filter.req = 52;
  // Once filter_r is set, the sentence quotes it, rounded to 50,49, and the 50 passed as Ro no
  // longer appears.
  into_filter.filter_r = 50.4917;
  EXPECT_EQ(NoMatchWords(into_filter, 50, ","),
            "Req 52,00 Ω non è minore di 1/Gf 50,49 Ω del filtro");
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
  // Large values lose their decimals: −2410.3 reads −2410, while −3.214 above reads −3,21.
  tuning.failed_capacitance = -2410.3;
  // The factors stand in the order RL, CL, L, RFC, Lpar. CL and Lpar are 1 and go unnamed; 0.001
  // keeps three decimals where 0.9 gets two.
  grid.first_failure = tuning::GridFailure{{136.8, {0.001, 1, 0.001, 0.9, 1}}, tuning};
  EXPECT_EQ(NoMatchLine(design, grid, ","),
            "A 136,8 MHz con RL × 0,001, L × 0,001 e RFC × 0,90: C1 risulterebbe −2410 pF: serve "
            "una L maggiore; 315 combinazioni su 945 senza adattamento: ridurre lo scarto o "
            "rivedere L");
  grid.first_failure->tuning.no_match = tuning::NoMatchReason::ReqNegative;
  // Resetting the factors to 1 removes the whole "con …" part. The capacitance left from before
  // must not show, since this reason does not use it.
  grid.first_failure->at.factors = {};
  EXPECT_EQ(NoMatchLine(design, grid, ","),
            "A 136,8 MHz: Req negativo: il transistor non eroga potenza; 315 combinazioni su 945 "
            "senza adattamento: ridurre lo scarto o rivedere L");
  // Without a first failure the line is empty, even though failed still holds 315.
  grid.first_failure.reset();
  EXPECT_EQ(NoMatchLine(design, grid, ","), "");
}

}  // namespace
}  // namespace brevanto
