// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tuning_columns.h"

#include <cmath>

#include "formats/shortest_number.h"
#include "views/tuning_figures.h"
#include "views/tuning_view.h"

namespace brevanto::cli {

namespace {

// Gives the CSV batch its tuning columns: the names in the header and the cells below them.
// AppendTuningHeader and AppendTuningCells walk the same tables in the same order, so a column
// added to one has to be added at the same place in the other and counted in kColumnCount. A run
// without figures still gets that many cells, which keeps its row in line with the header.
constexpr std::string_view kGridBuildsColumn = "taratura_costruzioni_griglia";
constexpr std::string_view kFailedBuildsColumn = "taratura_senza_adattamento";
constexpr std::string_view kLineColumn = "taratura_riga";
constexpr std::string_view kRangeColumn = "taratura_intervallo_{}";

// The 3 are the grid's builds, the failed ones and the line. With, say, 2 trimmers, 2 range ends,
// 3 trimmer figures, 4 build figures and 5 random ones, the sum is 3 + 2 * (3 + 2 * 4) + 5 + 2 =
// 32.
constexpr std::size_t kColumnCount =
    3 +
    (kTrimmerNames.size() *
     (kTrimmerFigures.size() + (kRangeEnds.size() * kBuildAtFigures.size()))) +
    kRandomBuildFigures.size() + kTrimmerNames.size();

// Empty for a value that holds no number, for an absent number and for an infinite or NaN one, so
// none of these reaches the CSV as a word.
std::string Cell(const FigureValue& value) {
  const auto* number = std::get_if<std::optional<double>>(&value);
  if (number == nullptr || !number->has_value() || !std::isfinite(**number)) return {};
  return formats::ShortestNumber(**number);
}

std::string Trimmer(std::string_view key) {
  return Placed("taratura_{}", key);
}

}  // namespace

// Relies on the tuning's options standing together in the option table, from kTuningFirst to
// kTuning, both included. One placed outside that range would not be recognised.
bool IsTuningOption(const OptionRow& row) {
  const std::size_t i = IndexOf(row);
  return i >= option::kTuningFirst && i <= option::kTuning;
}

std::size_t TuningColumnCount() {
  return kColumnCount;
}

void AppendTuningHeader(std::vector<std::string>& header) {
  header.emplace_back(kGridBuildsColumn);
  header.emplace_back(kFailedBuildsColumn);
  header.emplace_back(kLineColumn);
  for (const TrimmerName& trimmer : kTrimmerNames) {
    for (const Figure<tuning::TrimmerRange>& figure : kTrimmerFigures) {
      header.push_back(Placed(figure.csv_column, trimmer.key));
    }
    for (const RangeEnd& end : kRangeEnds) {
      for (const Figure<tuning::BuildAt>& figure : kBuildAtFigures) {
        header.push_back(Trimmer(trimmer.key) + Placed(figure.csv_column, end.csv_name));
      }
    }
  }
  for (const Figure<tuning::RandomFigures>& figure : kRandomBuildFigures) {
    header.emplace_back(figure.csv_column);
  }
  for (const TrimmerName& trimmer : kTrimmerNames) {
    header.push_back(Placed(kRangeColumn, trimmer.key));
  }
}

void AppendTuningCells(const DesignRun* run, std::vector<std::string>& row) {
  if (run == nullptr || !run->tuning) {
    // The line is the third tuning column, hence + 2: with 10 cells already in the row it lands at
    // index 12. The index is taken before resize changes the size.
    const std::size_t line = row.size() + 2;
    row.resize(row.size() + kColumnCount);
    // Without figures the line says why, where it can.
    if (run != nullptr && run->tuning_gap) row[line] = *run->tuning_gap;
    return;
  }
  const tuning::TuningFigures& t = *run->tuning;
  row.push_back(std::to_string(t.grid.builds));
  row.push_back(std::to_string(t.grid.failed));
  row.push_back(NoMatchLine(*run->design, t.grid, "."));
  for (const TrimmerName& trimmer : kTrimmerNames) {
    // The name table holds pointers to members, which pick this trimmer's range. When it is
    // absent, each of its figures still adds an empty cell, so the later columns keep their place.
    const std::optional<tuning::TrimmerRange>& range = t.grid.*trimmer.range;
    for (const Figure<tuning::TrimmerRange>& figure : kTrimmerFigures) {
      row.push_back(range ? Cell(figure.value(*range)) : std::string());
    }
    for (const RangeEnd& end : kRangeEnds) {
      for (const Figure<tuning::BuildAt>& figure : kBuildAtFigures) {
        row.push_back(range ? Cell(figure.value((*range).*end.at)) : std::string());
      }
    }
  }
  for (const Figure<tuning::RandomFigures>& figure : kRandomBuildFigures) {
    row.push_back(Cell(figure.value(t.builds)));
  }
  for (const TrimmerName& trimmer : kTrimmerNames) {
    row.emplace_back(RangeSourceCell(t.builds.*trimmer.source));
  }
}

}  // namespace brevanto::cli
