// SPDX-License-Identifier: GPL-3.0-or-later
// The parts as built as texts: the boxes read as one set with a line for each broken rule,
// the three-significant-digit format of their figures, and the warnings on the coils.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_report.h"
#include "views/build_inputs.h"
#include "views/build_notes.h"
#include "views/build_view.h"
#include "views/number_formats.h"
#include "worked_designs.h"

namespace brevanto {
namespace {

using enum BuildInput;

struct Refusal {
  const char* name;
  BuildInput box;
  const char* text;
  BuildInput refused;
  const char* message;
};

// Each rule once, and the ways a text is not one number; the geometry's rules name the box
// the rule is about, which is the pitch when the pitch and the wire disagree.
const Refusal kRefusals[] = {
    {"wire_zero", kWireL, "0", kWireL, "Ø filo (L) deve essere maggiore di 0"},
    {"former_negative", kFormerRfc, "-4", kFormerRfc, "Ø supporto (RFC) deve essere maggiore di 0"},
    {"pitch_below_wire", kPitchL, "0.99", kPitchL,
     "Passo (L) non può essere minore del diametro del filo: le spire si sovrapporrebbero"},
    {"wire_above_pitch", kWireRfc, "0.6", kPitchRfc,
     "Passo (RFC) non può essere minore del diametro del filo: le spire si sovrapporrebbero"},
    {"pitch_zero", kPitchL, "0", kPitchL, "Passo (L) deve essere maggiore di 0"},
    {"pitch_negative", kPitchRfc, "-0.5", kPitchRfc, "Passo (RFC) deve essere maggiore di 0"},
    // D = 6 + 1 = 7 mm.
    {"pitch_above_mean_diameter", kPitchL, "7.01", kPitchL,
     "Passo (L) non può superare il diametro medio della spira, Ø supporto + Ø filo: oltre, "
     "l'avvolgimento non è più un solenoide"},
    {"typed_qu_zero", kQuL, "0", kQuL, "Qu misurato (L) deve essere maggiore di 0"},
    {"typed_qu_negative", kQuRfc, "-80", kQuRfc, "Qu misurato (RFC) deve essere maggiore di 0"},
    {"capacitor_q_zero", kQC1, "0", kQC1, "Q di C1 deve essere maggiore di 0"},
    {"capacitor_q_empty", kQC2, "", kQC2, "Scrivere in Q di C2 un numero"},
    {"geometry_empty", kFormerL, "", kFormerL, "Scrivere in Ø supporto (L) un numero in mm"},
    {"decimal_comma", kWireL, "1,0", kWireL,
     "Ø filo (L): soltanto un numero, con il punto come separatore decimale, ad es. 1.5"},
    {"two_numbers", kPitchRfc, "0.5 0.6", kPitchRfc,
     "Passo (RFC): soltanto un numero, con il punto come separatore decimale, ad es. 1.5"},
    {"leading_blank", kWireL, " 1.0", kWireL,
     "Ø filo (L): togli gli spazi, soltanto il numero, ad es. 1.5"},
    {"beyond_doubles", kQC1, "1e999", kQC1, "Q di C1 va oltre i numeri calcolabili"},
};

class BuildRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(BuildRefusal, NamesTheBoxAndTheRule) {
  const Refusal& c = GetParam();
  BuildTexts texts = InitialBuildTexts();
  texts[static_cast<std::size_t>(c.box)] = c.text;
  const BuildReading reading = ReadBuildInputs(texts);
  EXPECT_FALSE(reading.values);
  EXPECT_EQ(reading.refused, c.refused);
  EXPECT_EQ(reading.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Rules, BuildRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Every box refused has its line, in the order the boxes stand, whatever its neighbours hold:
// a rule of one box alone holds beside a box that is not a number.
TEST(BuildInputs, EveryRefusedBoxHasItsLine) {
  BuildTexts texts = InitialBuildTexts();
  texts[static_cast<std::size_t>(kWireL)] = "0";
  texts[static_cast<std::size_t>(kFormerL)] = "x";
  texts[static_cast<std::size_t>(kQuRfc)] = "-1";
  texts[static_cast<std::size_t>(kQC2)] = "";
  const BuildReading reading = ReadBuildInputs(texts);
  ASSERT_FALSE(reading.values);
  std::vector<std::string> lines;
  for (const brevanto::BuildRefusal& refusal : reading.refusals) lines.push_back(refusal.message);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Ø filo (L) deve essere maggiore di 0",
                "Ø supporto (L): soltanto un numero, con il punto come separatore "
                "decimale, ad es. 1.5",
                "Qu misurato (RFC) deve essere maggiore di 0", "Scrivere in Q di C2 un numero"}));
  EXPECT_EQ(reading.refused, kWireL);
  EXPECT_EQ(reading.message, lines.front());
}

// Kept texts the boxes refuse give way to the initial ones, a rule between boxes too; good
// ones stay.
TEST(BuildInputs, KeptTextsRefusedAreReset) {
  BuildTexts texts = InitialBuildTexts();
  texts[static_cast<std::size_t>(kWireL)] = "abc";
  texts[static_cast<std::size_t>(kPitchRfc)] = "0.4";  // below the wire: refused as a pair
  texts[static_cast<std::size_t>(kQuL)] = "250";
  std::vector<BuildInput> reset;
  const BuildTexts kept = WithRefusedTextsReset(texts, reset);
  EXPECT_EQ(reset, (std::vector<BuildInput>{kWireL, kPitchRfc}));
  EXPECT_EQ(kept[static_cast<std::size_t>(kWireL)], "1.0");
  EXPECT_EQ(kept[static_cast<std::size_t>(kPitchRfc)], "0.5");
  EXPECT_EQ(kept[static_cast<std::size_t>(kQuL)], "250");
  EXPECT_TRUE(ReadBuildInputs(kept).values);
  reset.clear();
  EXPECT_EQ(WithRefusedTextsReset(InitialBuildTexts(), reset), InitialBuildTexts());
  EXPECT_TRUE(reset.empty());
  EXPECT_EQ(KeptTextResetLine(kQuRfc),
            "Qu misurato (RFC): il valore salvato non era valido, la casella torna vuota");
}

TEST(BuildInputs, InitialTextsGiveTheDefaults) {
  const BuildReading reading = ReadBuildInputs(InitialBuildTexts());
  ASSERT_TRUE(reading.values);
  const check::Design defaults;
  EXPECT_EQ(reading.values->l_coil.geometry.pitch, defaults.l_coil.geometry.pitch);
  EXPECT_EQ(reading.values->rfc_coil.geometry.wire, defaults.rfc_coil.geometry.wire);
  EXPECT_EQ(reading.values->q_c2, defaults.q_c2);
  EXPECT_FALSE(reading.values->l_coil.qu);  // an empty Qu box: the computed Qu
}

TEST(BuildInputs, EdgesThatAreKept) {
  BuildTexts texts = InitialBuildTexts();
  texts[static_cast<std::size_t>(kPitchRfc)] = "0.5";  // close-wound: p = d
  texts[static_cast<std::size_t>(kPitchL)] = "7";      // D = Di + d
  texts[static_cast<std::size_t>(kQuL)] = "2.5e2";
  texts[static_cast<std::size_t>(kQC1)] = "1e-3";
  const BuildReading reading = ReadBuildInputs(texts);
  ASSERT_TRUE(reading.values) << reading.message;
  EXPECT_EQ(reading.values->l_coil.qu, 250.0);
  EXPECT_EQ(reading.values->q_c1, 0.001);
}

TEST(NumberFormats, ThreeSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } kCases[] = {
      {0.2136521974, "0,214"},
      {52.3326582, "52,3"},
      {2069.24164, "2070"},
      {0.0500486685, "0,0500"},
      {9.996, "10,0"},
      {999.6, "1000"},
      {0.001, "0,00100"},
      {0.000999, "9,99E-04"},
      {1234567, "1,23E+06"},
      {-0.0174528, "−0,0175"},
      {0, "0"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SignificantNumber(c.value, ","), c.text) << c.value;
  }
  EXPECT_EQ(FigureText(std::optional(0.964289771), NumberKind::kPercent, ","), "96,43");
  EXPECT_EQ(FigureText(std::optional(338.574828), NumberKind::kWhole, ","), "339");
  EXPECT_EQ(FigureText(std::optional(2069.24164), NumberKind::kFixed1, ","), "2069,2");
  EXPECT_EQ(FigureText(std::optional<double>(), NumberKind::kResult, ","), kAbsent);
}

// Each warning of the coils with the design that calls for it: the typical coils at f and
// where they stop being inductors, an RFC above its self-resonance, and a supply current
// too dense for the RFC's wire.
TEST(BuildView, WarningsFollowTheCoils) {
  const std::string l_near = "L: " + std::string(kNearSelfResonanceWarning);
  const std::string rfc_near = "RFC: " + std::string(kNearSelfResonanceWarning);
  const std::string rfc_capacitive(kRfcCapacitiveWarning);
  const struct {
    const char* name;
    double f;
    double rfc;
    coil::Geometry rfc_geometry;
    std::optional<double> po;
    std::vector<std::string> warnings;
  } kCases[] = {
      {"typical", 144, 42.6, check::kDefaultRfcGeometry, 10, {}},
      // The RFC's SRF near 2129 MHz, below 3f.
      {"rfc_below_three_f", 1000, 42.6, check::kDefaultRfcGeometry, std::nullopt, {rfc_capacitive}},
      {"both_near",
       1600,
       42.6,
       check::kDefaultRfcGeometry,
       std::nullopt,
       {l_near, rfc_near, rfc_capacitive}},
      {"rfc_above",
       144,
       30000,
       {0.3, 4, 0.3},
       std::nullopt,
       {"La bobina RFC supera la sua autorisonanza a f (SRF 42,1 MHz): a f è capacitiva; meno "
        "spire, un filo più sottile o un supporto più piccolo",
        rfc_capacitive}},
      // 2.21 A of Ic picco in 0.4 mm wire.
      {"rfc_wire_too_thin",
       144,
       42.6,
       {0.4, 4, 0.4},
       10,
       {"Il filo della RFC porta almeno 2,21 A in continua (17,6 A/mm²): scalda; usare un filo "
        "più grosso"}},
  };
  for (const auto& c : kCases) {
    check::Design design = check::testing::TypicalParallel();
    design.f = c.f;
    design.rfc = c.rfc;
    design.rfc_coil.geometry = c.rfc_geometry;
    design.po = c.po;
    const check::CheckReport report = check::RunCheck(design, check::testing::kWorkedBand);
    EXPECT_EQ(CoilWarnings(design, report.coils, ","), c.warnings) << c.name;
  }
}

// The whole-turn alternatives as coil.md words them: reached, close-wound and too little,
// spread to the least inductance and still too much.
TEST(BuildView, WholeTurnsAsTheBuilderReadsThem) {
  using coil::WholeTurnsReach;
  const struct {
    coil::WholeTurns whole;
    double target;
    const char* text;
  } kCases[] = {
      {{3, 0.519606594, 42.6, WholeTurnsReach::kReached}, 42.6, "3 spire, passo 0,52 mm"},
      {{2, 1.0, 30.0329755, WholeTurnsReach::kAtMost},
       31.7,
       "2 spire serrate: al più 30,0 nH (−5,3 %)"},
      {{3, 5.24945278, 35.2090814, WholeTurnsReach::kAtLeast},
       31.7,
       "3 spire, passo 5,25 mm: almeno 35,2 nH (+11 %)"},
      {{1, 1.0, 8.93572, WholeTurnsReach::kAtMost}, 22, "1 spira serrata: al più 8,94 nH (−59 %)"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WholeTurnsText(c.whole, c.target, ","), c.text);
  }
}

TEST(BuildView, TypicalCoilsAndLossesAsText) {
  check::Design design = check::testing::TypicalParallel();
  design.po = 10;
  const check::CheckReport report = check::RunCheck(design, check::testing::kWorkedBand);
  const BuildView view = BuildViewOf(design, report, "", ",");
  EXPECT_EQ(view.coils[0].heading, "L = 31,7 nH: filo Ø 1 mm su supporto Ø 6 mm, passo 2 mm");
  ASSERT_EQ(view.coils[0].lines.size(), 9u);
  EXPECT_EQ(view.coils[0].lines.front().text, "2,33");
  EXPECT_EQ(view.coils[0].lines[7].text, "2 spire serrate: al più 30,0 nH (−5,3 %)");
  EXPECT_EQ(view.coils[0].lines.back().text, "3 spire, passo 5,25 mm: almeno 35,2 nH (+11 %)");
  // The RFC's supply current after its whole turns.
  ASSERT_EQ(view.coils[1].lines.size(), 11u);
  EXPECT_EQ(view.coils[1].lines[8].text, "3 spire, passo 0,52 mm");
  EXPECT_EQ(view.coils[1].lines[9].text, "2,21");
  EXPECT_EQ(view.coils[1].lines[10].text, "11,3");
  ASSERT_EQ(view.losses.size(), 8u);
  EXPECT_EQ(view.losses[2].name, "Perdita in RFC (continua, almeno)");
  EXPECT_EQ(view.losses[2].text, "0,0181");
  EXPECT_EQ(view.losses[5].text, "0,366");
  EXPECT_EQ(view.losses[6].text, "96,47");

  // Without Po the losses give way to the stress table's line.
  design.po.reset();
  const BuildView without =
      BuildViewOf(design, check::RunCheck(design, check::testing::kWorkedBand), "scrivere Po", ",");
  EXPECT_TRUE(without.losses.empty());
  EXPECT_EQ(without.losses_gap, "scrivere Po");
}

// A coil above its self-resonance gives no loss as an inductor, measured Qu or not: the
// line names it.
TEST(BuildView, NoLossesAboveTheSelfResonance) {
  check::Design above = check::testing::TypicalParallel();
  above.rfc = 30000;
  above.rfc_coil.geometry = {0.3, 4, 0.3};
  for (const std::optional<double> qu : {std::optional<double>{}, std::optional<double>{100}}) {
    above.rfc_coil.qu = qu;
    EXPECT_EQ(
        BuildViewOf(above, check::RunCheck(above, check::testing::kWorkedBand), "", ",").losses_gap,
        AboveSelfResonanceLossLine("RFC"));
  }
}

TEST(BuildView, CoilThatCannotBeWoundGivesItsReason) {
  check::Design design = check::testing::TypicalParallel();
  design.l_coil.geometry = {2, 60, 10};  // one turn on 62 mm is far above 31.7 nH
  const BuildView view =
      BuildViewOf(design, check::RunCheck(design, check::testing::kWorkedBand), "", ".");
  EXPECT_TRUE(view.coils[0].lines.empty());
  EXPECT_EQ(view.coils[0].reason, "Meno di una spira: scegliere un supporto più piccolo");
  EXPECT_FALSE(view.coils[1].lines.empty());
  EXPECT_TRUE(view.coils[0].whole_turns_note.empty());
}

// The losses' line names the coils that cannot be wound and the measured Qu that brings
// the losses back; a measured Qu does.
TEST(BuildView, NoLossesNamesTheCoil) {
  check::Design design = check::testing::TypicalParallel();
  design.po = 10;
  design.l_coil.geometry = {2, 60, 10};
  auto gap = [&design] {
    return BuildViewOf(design, check::RunCheck(design, check::testing::kWorkedBand), "", ".")
        .losses_gap;
  };
  EXPECT_EQ(gap(),
            std::string(kNoLossesLine) +
                ": L non si può avvolgere; con il suo «Qu misurato» le perdite si calcolano");
  design.rfc_coil.geometry = {2, 60, 10};
  EXPECT_EQ(gap(), std::string(kNoLossesLine) +
                       ": L e RFC non si possono avvolgere; con i loro «Qu misurato» le perdite "
                       "si calcolano");
  design.l_coil.qu = 200;
  design.rfc_coil.qu = 80;
  EXPECT_EQ(gap(), "");
}

// Each coil's warnings stand with that coil; the RFC's capacitive one also goes to the
// harmonics.
TEST(BuildView, WarningsByCoil) {
  check::Design design = check::testing::TypicalParallel();
  design.f = 1000;
  const check::CheckReport report = check::RunCheck(design, check::testing::kWorkedBand);
  const BuildView view = BuildViewOf(design, report, "", ".");
  EXPECT_TRUE(view.coils[0].warnings.empty());
  EXPECT_EQ(view.coils[1].warnings, (std::vector<std::string>{std::string(kRfcCapacitiveWarning)}));
  EXPECT_EQ(RfcHarmonicsWarning(report.coils, design.f), kRfcCapacitiveWarning);
  EXPECT_EQ(RfcHarmonicsWarning(report.coils, 144), "");
}

}  // namespace
}  // namespace brevanto
