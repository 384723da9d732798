// SPDX-License-Identifier: GPL-3.0-or-later
// The check as texts: a figure that does not exist shows as "—" and no text ever holds
// inf or nan, whatever the fields make of the network.
#include <gtest/gtest.h>

#include "command_fixture.h"
#include "views/chart_summaries.h"
#include "views/check_view.h"

namespace brevanto::testing {
namespace {

// Records as if "Calcola C1 e C2" had just read the texts shown and written C1 and C2, so
// that results set by hand make a design.
ResultRecords MatchRecordedFrom(const FieldTable& form) {
  TextsRead read;
  for (std::string_view control : InputsOf("Label31", form.SelectedModel())) {
    read.emplace_back(control, form.Texts().at(std::string(control)));
  }
  ResultRecords records;
  for (const char* label : {"Label31", "Label32"}) {
    records.Written(label, form.Texts().at(label), form.SelectedModel(), read);
  }
  return records;
}

struct AbsentCase {
  const char* name;
  Texts texts;  // over the typical use's shown values
  std::vector<std::size_t> absent_match_rows;
};

// The typical use as the window shows it after its three clicks.
const Texts kTypical{{"Text9", "144"},        {"Text1", "5.5"},      {"Text4", "-118"},
                     {"Text7", "42.6E+00"},   {"Text8", "31.7E+00"}, {"Label31", "46.4E+00"},
                     {"Label32", "57.2E+00"}, {"Text11", "10"}};

class CheckViewAbsent : public CommandTest, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(CheckViewAbsent, ShowsADashAndNeverInfOrNan) {
  Set(kTypical);
  Set(GetParam().texts);
  const CheckView view = CheckViewFromFields(form, MatchRecordedFrom(form), std::nullopt);
  ASSERT_TRUE(view) << view.gap;
  std::vector<std::size_t> absent;
  for (std::size_t row = 0; row < view.match.size(); ++row) {
    if (view.match[row].text == kAbsent) absent.push_back(row);
  }
  EXPECT_EQ(absent, GetParam().absent_match_rows);
  for (const auto* lines : {&view.match, &view.stress, &view.harmonics, &view.build.coils[0].lines,
                            &view.build.coils[1].lines, &view.build.losses}) {
    for (const FigureLine& line : *lines) {
      for (const char* word : {"inf", "nan", "INF", "NAN"}) {
        EXPECT_EQ(line.text.find(word), std::string::npos) << line.name << " " << line.text;
      }
    }
  }
}

// Rows of the match: Zt, Zload, |Γ|, return loss, VSWR, mismatch loss.
INSTANTIATE_TEST_SUITE_P(
    Designs, CheckViewAbsent,
    ::testing::Values(AbsentCase{"typical", {}, {}},
                      // A transistor that delivers no power: no Γ and nothing made from it.
                      AbsentCase{"negative_rl", {{"Text1", "-5.5"}}, {2, 3, 4, 5}},
                      AbsentCase{"no_po", {{"Text11", ""}}, {}}),
    [](const ::testing::TestParamInfo<AbsentCase>& info) { return info.param.name; });

TEST(CheckViewGap, OneLineForWhatIsMissing) {
  struct Case {
    Texts texts;
    std::string_view gap;
    std::string_view stress_gap;
  };
  const Case cases[] = {
      {{{"Text9", ""}}, "Hai dimenticato di scrivere la frequenza in MHz", ""},
      {{{"Label31", ""}}, kNoMatchYetLine, ""},
      {{{"Text9", "0"}}, kFrequencyNotPositiveLine, ""},
      {{{"Text9", "-144"}}, kFrequencyNotPositiveLine, ""},
      {{{"Text9", "1E308"}}, kFrequencyTooHighLine, ""},
      {{{"Text11", ""}}, "", kNoPowerLine},
      {{{"Text11", "0"}}, "", "La potenza d'uscita non può essere 0!"},
      {{{"Text11", "-10"}}, "", kNoStressLine},  // Po·Ro < 0
  };
  for (const Case& c : cases) {
    FieldTable form;
    for (const auto& [control, text] : kTypical) form.SetText(control, text);
    for (const auto& [control, text] : c.texts) form.SetText(control, text);
    const CheckView view = CheckViewFromFields(form, MatchRecordedFrom(form), std::nullopt);
    SCOPED_TRACE(c.texts.front().first + "=" + c.texts.front().second);
    EXPECT_EQ(view.gap, c.gap);
    EXPECT_EQ(view.stress_gap, c.stress_gap);
    EXPECT_EQ(view.stress.empty(), !c.gap.empty() || !c.stress_gap.empty());
  }
}

// The parts as built reach the design the check analyses, and its texts.
TEST_F(CommandTest, BuildValuesReachTheDesign) {
  Set(kTypical);
  BuildValues build;
  build.l_coil.geometry.pitch = 3;
  build.q_c2 = 500;
  const CheckView view = CheckViewFromFields(form, MatchRecordedFrom(form), std::nullopt, build);
  ASSERT_TRUE(view) << view.gap;
  EXPECT_EQ(view.design.l_coil.geometry.pitch, 3);
  EXPECT_EQ(view.design.q_c2, 500);
  EXPECT_EQ(view.build.coils[0].lines.front().text, "2.54");
  EXPECT_EQ(view.build.capacitors, "Q di C1 1000, Q di C2 500");
}

// A band edit sweeps the new band and nothing else: the coils wound for the design are not
// wound again (a mark left in them stays), and the figures at f stay as they were.
TEST_F(CommandTest, BandEditSweepsOnly) {
  Set(kTypical);
  CheckView view = CheckViewFromFields(form, MatchRecordedFrom(form), std::nullopt);
  ASSERT_TRUE(view) << view.gap;
  view.report.coils.l.figures.turns = -1;
  const std::vector<FigureLine> match =
      FigureLines<check::MatchPoint>(kMatchFigures, view.report.at_design, view.separator);
  const CheckView edited = CheckViewOverBand(view, {140, 148, 5});
  ASSERT_EQ(edited.report.sweep.size(), 5u);
  EXPECT_EQ(edited.report.sweep.back().f, 148);
  EXPECT_EQ(edited.report.coils.l.figures.turns, -1);
  EXPECT_EQ(edited.match.size(), match.size());
  for (std::size_t i = 0; i < match.size(); ++i) EXPECT_EQ(edited.match[i].text, match[i].text);
}

// The charts in words: the band's edges and points, the figure at f and the worst one in the
// band with its frequency, for the default band and for one typed far off the match.
TEST_F(CommandTest, ChartSummariesHoldTheBandAndItsWorstPoint) {
  Set(kTypical);
  const CheckView view = CheckViewFromFields(form, MatchRecordedFrom(form), std::nullopt);
  ASSERT_TRUE(view) << view.gap;
  const std::string loss = ReturnLossSummary(view);
  const std::string gamma = ReflectionSummary(view);
  for (const std::string* summary : {&loss, &gamma}) {
    EXPECT_NE(summary->find("da 136.8 a 151.2 MHz in 21 punti"), std::string::npos) << *summary;
  }
  // The worst point of the sweep, found by hand.
  const check::MatchPoint* worst = &view.report.sweep.front();
  for (const check::MatchPoint& point : view.report.sweep) {
    if (*point.gamma_magnitude > *worst->gamma_magnitude) worst = &point;
  }
  const std::string where = worst->f == 136.8 ? " a 136.8 MHz" : " a 151.2 MHz";
  EXPECT_NE(loss.find("; a f: 55.31 dB; la minima nella banda: "), std::string::npos) << loss;
  EXPECT_NE(loss.find(where), std::string::npos) << loss;
  EXPECT_NE(gamma.find("|Γ| a f: 0.0017; il massimo nella banda: "), std::string::npos) << gamma;
  EXPECT_NE(gamma.find(where), std::string::npos) << gamma;

  const CheckView off = CheckViewOverBand(view, {100, 120, 3});
  EXPECT_NE(ReflectionSummary(off).find("da 100.0 a 120.0 MHz in 3 punti"), std::string::npos)
      << ReflectionSummary(off);
  CheckView gap;
  gap.gap = "manca f";
  EXPECT_EQ(ReturnLossSummary(gap), "");
}

}  // namespace
}  // namespace brevanto::testing
