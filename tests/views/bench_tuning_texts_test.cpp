// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/bench_tuning_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace brevanto {
namespace {

struct ReasonCase {
  tuning::NoMatchReason reason;
  double req;
  std::optional<double> failed;
  const char* words;
};

// Each of the calculator's reasons in its own words, with "," as the separator.
TEST(BenchTuningTexts, NamesEachReasonForNoMatch) {
  const ReasonCase cases[] = {
      {tuning::NoMatchReason::ReqNotBelowRo, 51.9999999997, std::nullopt,
       "Req 52,00 Ω non è minore di Ro 50,0 Ω"},
      {tuning::NoMatchReason::ReqNegative, -3, std::nullopt,
       "Req negativo: il transistor non eroga potenza"},
      {tuning::NoMatchReason::C1NotCapacitance, 10, -3.214,
       "C1 risulterebbe −3,21 pF: serve una L maggiore"},
      {tuning::NoMatchReason::C1NotCapacitance, 10, std::nullopt,
       "C1 risulterebbe — pF: serve una L maggiore"},
      {tuning::NoMatchReason::C2NotCapacitance, 10, 0.0, "C2 risulterebbe 0 pF"},
      {tuning::NoMatchReason::NotFinite, 0, std::nullopt, "i valori non danno un risultato finito"},
  };
  for (const ReasonCase& c : cases) {
    tuning::ExactTuning t;
    t.no_match = c.reason;
    t.req = c.req;
    t.failed_capacitance = c.failed;
    EXPECT_EQ(NoMatchWords(t, 50, ","), c.words);
    EXPECT_EQ(ExactTuningLine(t, 50, ","),
              std::string("Per questo transistor nessun adattamento: ") + c.words);
  }
  tuning::ExactTuning matched;
  matched.no_match = tuning::NoMatchReason::None;
  matched.c1 = 46.394;
  matched.c2 = 57.176;
  EXPECT_EQ(ExactTuningLine(matched, 50, "."), "Per questo transistor: C1* 46.39 pF, C2* 57.18 pF");
}

TEST(BenchTuningTexts, SaysAPerfectMatchAndAMissingFigure) {
  check::MatchPoint perfect;
  perfect.gamma_magnitude = 0;
  perfect.vswr = 1;
  EXPECT_EQ(SettingsMatchLine(perfect, ","),
            "Con questa regolazione, a f: perdita di ritorno > 100 dB, ROS 1,000");
  EXPECT_EQ(SettingsMatchLine(check::MatchPoint{}, ","),
            "Con questa regolazione, a f: perdita di ritorno — dB, ROS —");
  EXPECT_EQ(OutsideRangeLine("C2 regolato", 66, 50, 65, true, ","),
            "C2 regolato 66,00 pF è fuori dalla portata del compensatore: da 50,00 a 65,00 pF "
            "(il compensatore indicato)");
}

}  // namespace
}  // namespace brevanto
