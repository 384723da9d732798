// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <array>

#include "cli/design_run.h"
#include "cli/quoted_text.h"
#include "commands/all_fields.h"
#include "formats/csv.h"
#include "formats/shortest_number.h"
#include "views/build_view.h"
#include "views/figures.h"

namespace brevanto::cli {

namespace {

using formats::AppendCsvRecord;
using formats::CsvRecord;
using formats::ReadCsv;

constexpr std::string_view kParallelName = "parallelo";
constexpr std::string_view kSeriesName = "serie";

// The input columns are the options' that have one, in the table's order.
bool HasColumn(const OptionRow& row) {
  return !row.csv_column.empty();
}

std::string ColumnList() {
  std::string list;
  for (const OptionRow& row : kOptions) {
    if (!HasColumn(row)) continue;
    if (!list.empty()) list += ", ";
    list += row.csv_column;
  }
  return list;
}

std::vector<std::string> OutputHeader() {
  std::vector<std::string> header;
  for (const OptionRow& row : kOptions) {
    if (HasColumn(row)) header.emplace_back(row.csv_column);
  }
  for (const std::string_view control : field::kAll) header.emplace_back(control);
  header.emplace_back("messaggio");
  for (const Figure<check::MatchPoint>& figure : kMatchFigures) {
    if (figure.csv_column.empty()) continue;
    for (const MatchPlaceName& place : kMatchPlaces) {
      header.push_back(Placed(figure.csv_column, place.name));
    }
  }
  for (const Figure<check::HarmonicPoint>& figure : kHarmonicFigures) {
    if (figure.csv_column.empty()) continue;
    for (const std::string_view n : kHarmonicOrders) header.push_back(Placed(figure.csv_column, n));
  }
  for (const Figure<check::PartStress>& figure : kStressFigures) {
    if (!figure.csv_column.empty()) header.emplace_back(figure.csv_column);
  }
  for (const CoilName& coil : kCoilNames) {
    header.push_back(Placed(kCoilReasonColumn, coil.key));
    for (const Figure<coil::CoilFigures>& figure : kCoilFigures) {
      if (!figure.csv_column.empty()) header.push_back(Placed(figure.csv_column, coil.key));
    }
    for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
      for (const Figure<coil::WholeTurns>& figure : kWholeTurnsFigures) {
        header.push_back(
            Placed(figure.csv_column, std::string(place.csv_name) + "_" + std::string(coil.key)));
      }
    }
  }
  for (const Figure<check::Losses>& figure : kLossFigures) {
    if (!figure.csv_column.empty()) header.emplace_back(figure.csv_column);
  }
  return header;
}

// Where each option's column stands in the file's rows, or kMissing.
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
using ColumnPositions = std::array<std::size_t, kOptions.size()>;
// A row's input cells by option; empty for an option without a column or a cell.
using InputCells = std::array<std::string, kOptions.size()>;

std::optional<std::string> ReadHeader(const std::vector<std::string>& cells,
                                      ColumnPositions& positions) {
  positions.fill(kMissing);
  for (std::size_t position = 0; position < cells.size(); ++position) {
    std::size_t option = 0;
    while (option < kOptions.size() &&
           !(HasColumn(kOptions[option]) && kOptions[option].csv_column == cells[position])) {
      ++option;
    }
    if (option == kOptions.size()) {
      return "colonna sconosciuta " + Quoted(cells[position]) + " nell'intestazione (" +
             ColumnList() + ")";
    }
    if (positions[option] != kMissing) {
      return "colonna " + Quoted(cells[position]) + " ripetuta nell'intestazione";
    }
    positions[option] = position;
  }
  return std::nullopt;
}

InputCells ReadInputCells(const CsvRecord& record, const ColumnPositions& positions) {
  InputCells cells;
  for (std::size_t option = 0; option < kOptions.size(); ++option) {
    if (positions[option] < record.cells.size()) cells[option] = record.cells[positions[option]];
  }
  return cells;
}

// The design of a row, or why the row cannot be run.
std::optional<std::string> RowDesign(const CsvRecord& record, std::size_t header_size,
                                     const InputCells& cells, DesignInput& input) {
  const std::string row = "riga " + std::to_string(record.line) + ": ";
  if (record.unterminated) return row + "virgolette non chiuse";
  if (record.cells.size() != header_size) {
    return row + std::to_string(record.cells.size()) + " celle, l'intestazione ne ha " +
           std::to_string(header_size);
  }
  const std::string& model = cells[option::kSeries];
  if (model == kSeriesName) {
    input.model = TransistorModel::SeriesModel;
  } else if (!model.empty() && model != kParallelName) {
    return row + "modello " + Quoted(model) + " non valido (parallelo o serie)";
  }
  for (std::size_t option = 0; option < kOptions.size(); ++option) {
    if (FillsInput(kOptions[option]) && !cells[option].empty()) input.texts[option] = cells[option];
  }
  if (const auto unpaired = UnpairedOptions(input)) {
    return row + std::string((*unpaired)[0]) + " e " + std::string((*unpaired)[1]) +
           " vanno dati insieme";
  }
  if (std::optional<std::string> refusal = ReadBuildOptions(input, true).refusal) {
    return row + *refusal;
  }
  return std::nullopt;
}

// A CSV cell holds a number; an absent one, or a complex one, is an empty cell.
std::string Cell(const FigureValue& value) {
  const auto* number = std::get_if<std::optional<double>>(&value);
  return number != nullptr && number->has_value() ? formats::ShortestNumber(**number)
                                                  : std::string();
}

const check::MatchPoint* PointAt(const check::CheckReport& check, MatchPlace place) {
  switch (place) {
    case MatchPlace::kDesign: return &check.at_design;
    case MatchPlace::kBandStart: return check.sweep.empty() ? nullptr : &check.sweep.front();
    case MatchPlace::kBandEnd: return check.sweep.empty() ? nullptr : &check.sweep.back();
  }
  return nullptr;
}

// The cells of a table's columns; empty ones when the source is absent.
template <class Source>
void AppendCells(std::span<const Figure<Source>> table, const Source* source,
                 std::vector<std::string>& row) {
  for (const Figure<Source>& figure : table) {
    if (figure.csv_column.empty()) continue;
    row.push_back(source != nullptr ? Cell(figure.value(*source)) : std::string());
  }
}

// The cells of the figure columns, in the header's order; the stress's and the losses' are
// empty without Po.
void AppendFigures(const check::CheckReport& check, std::vector<std::string>& row) {
  for (const Figure<check::MatchPoint>& figure : kMatchFigures) {
    if (figure.csv_column.empty()) continue;
    for (const MatchPlaceName& place : kMatchPlaces) {
      const check::MatchPoint* point = PointAt(check, place.place);
      row.push_back(point != nullptr ? Cell(figure.value(*point)) : std::string());
    }
  }
  for (const Figure<check::HarmonicPoint>& figure : kHarmonicFigures) {
    if (figure.csv_column.empty()) continue;
    for (const check::HarmonicPoint& harmonic : check.harmonics) {
      row.push_back(Cell(figure.value(harmonic)));
    }
  }
  AppendCells<check::PartStress>(kStressFigures, check.stress ? &*check.stress : nullptr, row);
  for (const CoilName& coil : kCoilNames) {
    const coil::WoundCoil& wound = check.coils.*coil.coil;
    row.emplace_back(wound ? std::string_view() : CoilReasonLine(wound.reason));
    AppendCells<coil::CoilFigures>(kCoilFigures, wound ? &wound.figures : nullptr, row);
    for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
      const std::optional<coil::WholeTurns>* whole =
          wound ? &(wound.figures.*place.alternative) : nullptr;
      AppendCells<coil::WholeTurns>(kWholeTurnsFigures,
                                    whole != nullptr && *whole ? &**whole : nullptr, row);
    }
  }
  AppendCells<check::Losses>(kLossFigures, check.losses ? &*check.losses : nullptr, row);
}

}  // namespace

BatchOutput RunBatch(std::string_view csv_text, const std::optional<check::Band>& band) {
  BatchOutput output;
  const std::vector<CsvRecord> records = ReadCsv(csv_text);
  if (records.empty()) {
    output.error = "manca la riga d'intestazione";
    return output;
  }
  ColumnPositions positions;
  if (records.front().unterminated) {
    output.error = "virgolette non chiuse nell'intestazione";
    return output;
  }
  if (std::optional<std::string> error = ReadHeader(records.front().cells, positions)) {
    output.error = std::move(error);
    return output;
  }
  const std::vector<std::string> header = OutputHeader();
  AppendCsvRecord(output.csv, header);
  for (std::size_t r = 1; r < records.size(); ++r) {
    const InputCells cells = ReadInputCells(records[r], positions);
    std::vector<std::string> row;
    for (std::size_t option = 0; option < kOptions.size(); ++option) {
      if (HasColumn(kOptions[option])) row.push_back(cells[option]);
    }
    DesignInput input;
    std::optional<std::string> message =
        RowDesign(records[r], records.front().cells.size(), cells, input);
    std::optional<DesignRun> run;
    if (!message) {
      run = RunDesign(input, band, ".");
      message = run->message;
    }
    for (const std::string_view control : field::kAll) {
      row.push_back(run ? run->fields.Text(control) : std::string());
    }
    row.push_back(message.value_or(""));
    if (run && run->check) AppendFigures(*run->check, row);
    row.resize(header.size());
    AppendCsvRecord(output.csv, row);
    output.any_message = output.any_message || message.has_value();
  }
  return output;
}

}  // namespace brevanto::cli
