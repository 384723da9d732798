// SPDX-License-Identifier: GPL-3.0-or-later
// The table of figures: every key and column is used once, and every row prints what its
// member holds.
#include "views/figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "check/check_report.h"
#include "worked_designs.h"

namespace brevanto {
namespace {

// A repeated key would make a JSON object whose reader keeps one of the two; a repeated
// column a CSV file whose columns cannot be told apart.
template <class Source>
void ExpectUnique(std::span<const Figure<Source>> table, std::set<std::string>& keys,
                  std::set<std::string>& columns) {
  for (const Figure<Source>& figure : table) {
    if (!figure.json_key.empty()) {
      EXPECT_TRUE(keys.insert(std::string(figure.json_key)).second) << figure.json_key;
    }
    if (!figure.csv_column.empty()) {
      EXPECT_TRUE(columns.insert(Placed(figure.csv_column, "x")).second) << figure.csv_column;
    }
  }
}

TEST(FigureTable, KeysAndColumnsAreUnique) {
  std::set<std::string> columns;
  std::set<std::string> match_keys{"n"};  // a harmonic's object holds its order too
  ExpectUnique<check::MatchPoint>(kMatchFigures, match_keys, columns);
  ExpectUnique<check::HarmonicPoint>(kHarmonicFigures, match_keys, columns);
  std::set<std::string> stress_keys;
  ExpectUnique<check::PartStress>(kStressFigures, stress_keys, columns);
  std::set<std::string> coil_keys;
  ExpectUnique<coil::CoilFigures>(kCoilFigures, coil_keys, columns);
  for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
    EXPECT_TRUE(coil_keys.insert(std::string(place.json_key)).second) << place.json_key;
  }
  std::set<std::string> loss_keys;
  ExpectUnique<check::Losses>(kLossFigures, loss_keys, columns);
  // A whole-turn column is placed with "meno_l", "piu_rfc"…, never a coil's own "l" or "rfc".
  std::set<std::string> whole_keys;
  std::set<std::string> whole_columns;
  ExpectUnique<coil::WholeTurns>(kWholeTurnsFigures, whole_keys, whole_columns);
}

// A row whose kind does not fit its member (a complex figure with a number's kind) would
// print the dash whatever the check gives.
template <class Source>
void ExpectEveryTextShown(std::span<const Figure<Source>> table, const Source& source) {
  for (const Figure<Source>& figure : table) {
    const FigureValue value = figure.value(source);
    if (!figure.name.empty() || !figure.sweep_heading.empty()) {
      EXPECT_NE(FigureText(value, figure.kind, "."), kAbsent)
          << figure.name << figure.sweep_heading;
    }
  }
}

TEST(FigureTable, EveryRowPrintsItsMemberForTheTypicalDesign) {
  check::Design design = check::testing::TypicalParallel();
  design.po = 10;
  const check::CheckReport report = check::RunCheck(design, check::testing::kWorkedBand);
  ASSERT_TRUE(report.stress);
  ExpectEveryTextShown<check::MatchPoint>(kMatchFigures, report.at_design);
  ExpectEveryTextShown<check::HarmonicPoint>(kHarmonicFigures, report.harmonics[0]);
  ExpectEveryTextShown<check::PartStress>(kStressFigures, *report.stress);
  ASSERT_TRUE(report.coils.l && report.losses);
  ExpectEveryTextShown<coil::CoilFigures>(kCoilFigures, report.coils.l.figures);
  ExpectEveryTextShown<check::Losses>(kLossFigures, *report.losses);
}

TEST(FigureTable, PlacedFillsEveryPlace) {
  EXPECT_EQ(Placed("{}ª armonica ({}f)", "3"), "3ª armonica (3f)");
  EXPECT_EQ(Placed("perdita_ritorno_{}_db", "da"), "perdita_ritorno_da_db");
  EXPECT_EQ(Placed("vc1_picco_v", "f"), "vc1_picco_v");
}

}  // namespace
}  // namespace brevanto
