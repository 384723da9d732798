// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <thread>

#include "cli/design_run.h"
#include "cli/ordered_work.h"
#include "cli/quoted_text.h"
#include "cli/tuning_columns.h"
#include "cli/utf8_text.h"
#include "commands/all_fields.h"
#include "formats/csv.h"
#include "formats/file_writer.h"
#include "formats/shortest_number.h"
#include "views/build_view.h"
#include "views/figures.h"
#include "views/filter_figures.h"
#include "views/filter_view.h"

namespace brevanto::cli {

namespace {

using formats::AppendCsvRecord;
using formats::CsvReader;
using formats::CsvRecord;

constexpr std::string_view kParallelName = "parallelo";
constexpr std::string_view kSeriesName = "serie";

// The input columns are the options' that have one, in the table's order.
bool HasColumn(const OptionRow& row) {
  return !row.csv_column.empty();
}

// The design's columns; the tuning's are named by --help, so that the line stays short.
std::string ColumnList() {
  std::string list;
  for (const OptionRow& row : kOptions) {
    if (!HasColumn(row) || IsTuningOption(row)) continue;
    if (!list.empty()) list += ", ";
    list += row.csv_column;
  }
  return list + " e le colonne della taratura, in brevanto-cli --help";
}

// The harmonic filter's input columns stand after today's columns, with its figures.
bool IsFilterOption(std::size_t option) {
  return option >= option::kFilterFirst && option < option::kFilterFirst + kFilterInputCount;
}

// The tuning's columns only for a file that names one of them.
bool IsOutputColumn(const OptionRow& row, bool tuning) {
  return HasColumn(row) && (tuning || !IsTuningOption(row));
}

// The input columns at the head of a row: every output column but the filter's.
bool LeadingColumn(std::size_t option, bool tuning) {
  return IsOutputColumn(kOptions[option], tuning) && !IsFilterOption(option);
}

// The filter's columns after its inputs: its design, the chain's harmonics, the limit and
// the C1 and C2 that match the filter.
constexpr std::array<std::string_view, 9> kFilterTailColumns{
    "motivo_filtro", "filtro_rl_minima_db", "filtro_rl_minima_mhz",
    "limite_dbc",    "limite_dbm",          "entro_il_limite",
    "c1_filtro_pf",  "c2_filtro_pf",        "perdita_ritorno_ritoccata_db"};

// The filter's elements as built, Cf1 (pF), Lf2 (nH), … up to the largest order; empty
// beyond the filter's own.
constexpr int kFilterElementColumns = 9;

void AppendFilterHeader(std::vector<std::string>& header) {
  for (std::size_t option = option::kFilterFirst; option < option::kFilterFirst + kFilterInputCount;
       ++option) {
    header.emplace_back(kOptions[option].csv_column);
  }
  for (const Figure<check::FilterReport>& figure : kFilterSummaryFigures) {
    header.emplace_back(figure.csv_column);
  }
  for (const Figure<check::FilterHarmonic>& figure : kFilterHarmonicFigures) {
    for (const std::string_view n : kFilterHarmonicOrders) {
      header.push_back(Placed(figure.csv_column, n));
    }
  }
  for (const std::string_view column : kFilterTailColumns) header.emplace_back(column);
  for (int k = 1; k <= kFilterElementColumns; ++k) {
    header.push_back("filtro_elemento_" + std::to_string(k));
  }
  for (int k = 1; k <= kFilterElementColumns; ++k) {
    for (const Figure<check::FilterPart>& figure : kFilterPartFigures) {
      header.push_back(Placed(figure.csv_column, std::to_string(k)));
    }
  }
}

std::vector<std::string> OutputHeader(bool tuning) {
  std::vector<std::string> header;
  for (std::size_t option = 0; option < kOptions.size(); ++option) {
    if (LeadingColumn(option, tuning)) header.emplace_back(kOptions[option].csv_column);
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
  for (const Figure<check::ChokeSupply>& figure : kChokeSupplyFigures) {
    if (!figure.csv_column.empty()) header.emplace_back(figure.csv_column);
  }
  for (const Figure<check::Losses>& figure : kLossFigures) {
    if (!figure.csv_column.empty()) header.emplace_back(figure.csv_column);
  }
  AppendFilterHeader(header);
  if (tuning) AppendTuningHeader(header);
  return header;
}

// Where each option's column stands in the file's rows, or kMissing.
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
using ColumnPositions = std::array<std::size_t, kOptions.size()>;
// A row's input cells by option; empty for an option without a column or a cell.
using InputCells = std::array<std::string, kOptions.size()>;

// ASCII letters only: the column names are ASCII, and a byte of another character must
// stay as it is to be shown as it was written.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::optional<std::string> ReadHeader(const std::vector<std::string>& cells,
                                      ColumnPositions& positions) {
  positions.fill(kMissing);
  for (std::size_t position = 0; position < cells.size(); ++position) {
    const std::string name = LowerCase(cells[position]);
    std::size_t option = 0;
    while (option < kOptions.size() &&
           !(HasColumn(kOptions[option]) && kOptions[option].csv_column == name)) {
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

// What a cell may hold to be read and copied: valid UTF-8 without a NUL.
bool IsCleanText(std::string_view cell) {
  return cell.find('\0') == std::string_view::npos && IsValidUtf8(cell);
}

// The file's header as read, for the rows and their messages.
struct Header {
  std::vector<std::string> names;  // the columns as written
  ColumnPositions positions;
  bool tuning = false;  // a column of the tuning is among them
};

bool NamesTuning(const ColumnPositions& positions) {
  for (std::size_t option = 0; option < kOptions.size(); ++option) {
    if (positions[option] != kMissing && IsTuningOption(kOptions[option])) return true;
  }
  return false;
}

// The design of a row, or why the row cannot be run.
std::optional<std::string> RowDesign(const CsvRecord& record, const Header& header,
                                     const InputCells& cells, DesignInput& input) {
  const std::string row = RowPlace(record.line);
  if (record.too_long) {
    return row + "più lunga di " + std::to_string(kRecordLimit / 1024) + " KiB, non letta";
  }
  if (record.unterminated) return row + "virgolette non chiuse";
  for (std::size_t i = 0; i < record.cells.size(); ++i) {
    const std::string& cell = record.cells[i];
    if (IsCleanText(cell)) continue;
    const std::string column = i < header.names.size()
                                   ? "della colonna " + Quoted(header.names[i]) + " "
                                   : std::to_string(i + 1) + " ";
    return row + "la cella " + column +
           (cell.find('\0') != std::string::npos ? "contiene un carattere NUL"
                                                 : "non è testo UTF-8 valido");
  }
  const std::size_t header_size = header.names.size();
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
  const std::string& tuning = cells[option::kTuning];
  if (!tuning.empty() && tuning != "0" && tuning != "1") {
    return row + std::string(kOptions[option::kTuning].csv_column) + " " + Quoted(tuning) +
           " non valido (1 per la taratura, 0 o vuoto senza)";
  }
  input.tuning = tuning == "1";
  if (std::optional<std::string> refusal = ReadTuningOptions(input, true).refusal) {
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
  const std::optional<check::ChokeSupply>& supply = check.coils.rfc_supply;
  AppendCells<check::ChokeSupply>(kChokeSupplyFigures, supply ? &*supply : nullptr, row);
  AppendCells<check::Losses>(kLossFigures, check.losses ? &*check.losses : nullptr, row);
}

std::string Number(std::optional<double> x) {
  return x ? formats::ShortestNumber(*x) : std::string();
}

std::size_t FilterColumnCount() {
  std::vector<std::string> header;
  AppendFilterHeader(header);
  return header.size();
}

// The filter's figure cells; empty ones with the filter off or no check.
void AppendFilterFigures(const check::CheckReport* check, std::vector<std::string>& row) {
  const check::FilterReport* r = check && check->filter ? &*check->filter : nullptr;
  const check::FilterReport* designed = r && r->design ? r : nullptr;
  AppendCells<check::FilterReport>(kFilterSummaryFigures, designed, row);
  for (const Figure<check::FilterHarmonic>& figure : kFilterHarmonicFigures) {
    for (std::size_t i = 0; i < kFilterHarmonicOrders.size(); ++i) {
      row.push_back(designed && i < designed->chain.size() ? Cell(figure.value(designed->chain[i]))
                                                           : std::string());
    }
  }
  if (!r) {
    const auto element_slots = static_cast<std::size_t>(kFilterElementColumns);
    row.resize(row.size() + kFilterTailColumns.size() + element_slots +
               element_slots * kFilterPartFigures.size());
    return;
  }
  const check::FilterReport& f = *r;
  row.push_back(f.design ? std::string() : FilterFaultLine(f.design.fault));
  row.push_back(designed ? Number(f.worst_return_loss_db) : std::string());
  row.push_back(designed && f.worst_return_loss_db ? Number(f.worst_return_loss_f) : std::string());
  row.push_back(Number(f.limit_dbc));
  row.push_back(Number(f.limit_dbm));
  row.push_back(f.within_limit ? (*f.within_limit ? "1" : "0") : "");
  const bool retuned = f.retuned.fault == check::RetuneFault::kNone;
  row.push_back(retuned ? Number(f.retuned.c1) : std::string());
  row.push_back(retuned ? Number(f.retuned.c2) : std::string());
  row.push_back(Number(f.retuned.return_loss_db));
  for (std::size_t k = 0; k < static_cast<std::size_t>(kFilterElementColumns); ++k) {
    const std::vector<double>& built = f.design.built.elements;
    row.push_back(designed && k < built.size() ? Number(built[k]) : std::string());
  }
  // The parts at Po, each in its own slot: empty beyond the filter's order and without Po.
  for (int k = 1; k <= kFilterElementColumns; ++k) {
    const auto part = std::ranges::find(f.parts, k, &check::FilterPart::k);
    AppendCells<check::FilterPart>(kFilterPartFigures, part != f.parts.end() ? &*part : nullptr,
                                   row);
  }
}

// A row of the output and whether it has a message.
struct RowOutcome {
  std::string text;
  bool message = false;
};

RowOutcome RunRow(const CsvRecord& record, const Header& header,
                  const std::optional<check::Band>& band, std::size_t header_columns) {
  const InputCells cells = ReadInputCells(record, header.positions);
  std::vector<std::string> row;
  for (std::size_t option = 0; option < kOptions.size(); ++option) {
    if (!LeadingColumn(option, header.tuning)) continue;
    row.push_back(IsCleanText(cells[option]) ? cells[option] : std::string());
  }
  DesignInput input;
  std::optional<std::string> message = RowDesign(record, header, cells, input);
  std::optional<DesignRun> run;
  if (!message) {
    run = RunDesign(input, band, ".");
    message = run->message;
    if (run->tuning_refusal) {
      message = "riga " + std::to_string(record.line) + ": " +
                OptionSpelling(kOptions[option::kTuningLevels], true) + ": " + *run->tuning_refusal;
    }
  }
  for (const std::string_view control : field::kAll) {
    row.push_back(run ? run->fields.Text(control) : std::string());
  }
  row.push_back(message.value_or(""));
  if (run && run->check) AppendFigures(*run->check, row);
  row.resize(header_columns - FilterColumnCount() - (header.tuning ? TuningColumnCount() : 0));
  for (std::size_t option = option::kFilterFirst; option < option::kFilterFirst + kFilterInputCount;
       ++option) {
    row.push_back(IsCleanText(cells[option]) ? cells[option] : std::string());
  }
  AppendFilterFigures(run && run->check ? &*run->check : nullptr, row);
  if (header.tuning) AppendTuningCells(run ? &*run : nullptr, row);
  row.resize(header_columns);
  RowOutcome outcome;
  AppendCsvRecord(outcome.text, row);
  outcome.message = message.has_value();
  return outcome;
}

// Rows go to the threads a few at a time, so that handing them over costs little beside
// running them; a batch of rows is also sent as soon as the input holds no more whole row,
// so that rows typed one by one are answered one by one. Each thread has about two batches
// in flight: past 16 threads the batches are smaller, so that no more than about
// 2 * kRowsInFlight rows are between being read and being written at any number of threads.
constexpr std::size_t kRowsInFlight = 4096;
constexpr std::size_t kMostRowsPerBatch = 256;
constexpr std::size_t kFewestRowsPerBatch = 16;
constexpr std::size_t kBytesPerBatch = 64 * 1024;

std::size_t RowsPerBatch(unsigned threads) {
  return std::clamp(kRowsInFlight / std::max(threads, 1u), kFewestRowsPerBatch, kMostRowsPerBatch);
}

struct RowBatch {
  std::vector<CsvRecord> records;
};

std::size_t RecordBytes(const CsvRecord& record) {
  std::size_t bytes = 0;
  for (const std::string& cell : record.cells) bytes += cell.size() + 1;
  return bytes;
}

std::string ReadFailure(int error) {
  return "errore di lettura (" + formats::SystemReason(error) + ")";
}

}  // namespace

std::string RowPlace(std::int64_t line) {
  return "riga " + std::to_string(line) + ": ";
}

BatchOutcome RunBatch(formats::ByteSource input, std::ostream& out,
                      const std::optional<check::Band>& band, unsigned threads,
                      const std::function<void()>& stop_input) {
  BatchOutcome outcome;
  CsvReader reader(std::move(input), kRecordLimit);
  reader.SetSeparator(reader.SeparatorOfFirstLine());
  std::optional<CsvRecord> first = reader.Next();
  if (reader.Error() != 0) {
    outcome.error = ReadFailure(reader.Error());
    return outcome;
  }
  if (!first) {
    outcome.error = "manca la riga d'intestazione";
    return outcome;
  }
  if (first->too_long) {
    outcome.error = "intestazione più lunga di " + std::to_string(kRecordLimit / 1024) + " KiB";
    return outcome;
  }
  if (first->unterminated) {
    outcome.error = "virgolette non chiuse nell'intestazione";
    return outcome;
  }
  Header header;
  header.names = std::move(first->cells);
  if (std::optional<std::string> error = ReadHeader(header.names, header.positions)) {
    outcome.error = std::move(error);
    return outcome;
  }
  header.tuning = NamesTuning(header.positions);
  const std::vector<std::string> columns = OutputHeader(header.tuning);
  std::string header_line;
  AppendCsvRecord(header_line, columns);
  out << header_line;

  OrderedWork<RowBatch, RowOutcome> work;
  const std::size_t rows_per_batch = RowsPerBatch(threads);
  work.make = [&reader, rows_per_batch]() -> std::optional<RowBatch> {
    RowBatch batch;
    std::size_t bytes = 0;
    while (batch.records.size() < rows_per_batch && bytes < kBytesPerBatch) {
      if (!batch.records.empty() && !reader.HasBufferedRecord()) break;
      std::optional<CsvRecord> record = reader.Next();
      if (!record) break;
      bytes += RecordBytes(*record);
      batch.records.push_back(std::move(*record));
    }
    if (batch.records.empty()) return std::nullopt;
    return batch;
  };
  work.run = [&header, &band, &columns](RowBatch& batch) {
    RowOutcome done;
    for (const CsvRecord& record : batch.records) {
      const RowOutcome row = RunRow(record, header, band, columns.size());
      done.text += row.text;
      done.message = done.message || row.message;
    }
    return done;
  };
  // Once standard output has failed nothing more can be written: the input is not waited for.
  work.take = [&out, &outcome](RowOutcome& rows) {
    out << rows.text;
    outcome.any_message = outcome.any_message || rows.message;
    return out.good();
  };
  work.before_waiting = [&out, &stop_input] {
    out.flush();
    if (!out.good()) stop_input();
  };
  work.stop = stop_input;
  RunInOrder(work, threads);
  if (reader.Error() != 0) outcome.error = ReadFailure(reader.Error());
  return outcome;
}

unsigned BatchThreads() {
  // Past this many, threads only wait for each other and for the rows' input.
  if (const char* asked = std::getenv("BREVANTO_THREADS")) {
    const std::string_view text(asked);
    unsigned long long threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    if (end == text.data() + text.size() && !text.empty()) {
      // Digits too many for any type are a number too, and above the cap.
      if (error == std::errc::result_out_of_range) return kMostThreads;
      if (error == std::errc() && threads > 0) {
        return static_cast<unsigned>(std::min<unsigned long long>(threads, kMostThreads));
      }
    }
  }
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
    return std::min(static_cast<unsigned>(CPU_COUNT(&allowed)), kMostThreads);
  }
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

}  // namespace brevanto::cli
