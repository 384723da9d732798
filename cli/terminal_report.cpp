// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_report.h"

#include <cmath>
#include <vector>

#include "cli/display_number.h"
#include "cli/text_table.h"
#include "commands/field_names.h"
#include "entry/result_text.h"
#include "views/check_view.h"
#include "views/field_listing.h"

namespace brevanto::cli {

namespace {

using namespace field;

const std::string kIndent = "  ";

bool IsSeries(const DesignRun& run) {
  return run.fields.SelectedModel() == TransistorModel::SeriesModel;
}

bool IsSizedInductor(const FieldLine& line) {
  return line.control == kChoke || line.control == kInductor;
}

// The model and the boxes it reads, as typed; RFC and L come with the results, since the
// program usually sizes them.
std::string Inputs(const DesignRun& run) {
  std::string line = IsSeries(run) ? "Modello serie" : "Modello parallelo";
  for (const FieldLine& input : InputLines(run.fields)) {
    if (input.text.empty() || IsSizedInductor(input)) continue;
    line.append(", ").append(input.name).append(" ").append(input.text).append(" ");
    line.append(input.unit);
  }
  return line + "\n";
}

// The result texts exactly as the window shows them; the empty ones are left out.
std::string Results(const DesignRun& run) {
  std::vector<FieldLine> lines;
  for (FieldLine& input : InputLines(run.fields)) {
    if (IsSizedInductor(input)) lines.push_back(std::move(input));
  }
  for (FieldLine& result : ResultLines(run.fields)) lines.push_back(std::move(result));
  std::vector<TextRow> rows;
  for (const FieldLine& line : lines) {
    if (!line.text.empty()) {
      rows.push_back({std::string(line.name), line.text, std::string(line.unit)});
    }
  }
  if (rows.empty()) return {};
  return "\nRisultati\n" + AlignedTable(rows, kIndent, "lrl");
}

std::string Stress(const DesignRun& run, std::string_view separator) {
  std::vector<TextRow> rows;
  for (const FigureLine& line : StressLines(*run.check->stress, separator)) {
    rows.push_back({line.name, line.text, std::string(line.unit)});
  }
  return "\nSollecitazioni dei componenti a Po " + run.fields.Text(kOutputPower) + " W\n" +
         AlignedTable(rows, kIndent, "lrl") + WrappedText(kC1RatingNote, kIndent);
}

std::string Harmonics(const DesignRun& run, std::string_view separator) {
  std::vector<TextRow> rows;
  for (const check::HarmonicPoint& harmonic : run.check->harmonics) {
    rows.push_back({std::to_string(harmonic.n) + "f", ShortNumber(harmonic.match.f, separator),
                    "MHz",
                    harmonic.attenuation_db ? FormatResult(*harmonic.attenuation_db, separator)
                                            : std::string(kAbsent),
                    "dB"});
  }
  return "\nAttenuazione delle armoniche\n" + AlignedTable(rows, kIndent, "lrl") +
         WrappedText(kHarmonicMeaning, kIndent);
}

std::string Sweep(const DesignRun& run, std::string_view separator) {
  const check::Band& band = run.band;
  const check::MatchPoint& at_f = run.check->at_design;
  std::string out = "\nAdattamento al collettore da " + ShortNumber(band.from, separator) + " a " +
                    ShortNumber(band.to, separator) + " MHz in " + std::to_string(band.points) +
                    " punti\n";
  std::vector<TextRow> rows{
      {"f [MHz]", "Zload [Ω]", "Zt [Ω]", "|Γ|", "p. ritorno [dB]", "ROS", "p. disad. [dB]"}};
  for (const check::MatchPoint& point : run.check->sweep) {
    rows.push_back(
        {FixedNumber(point.f, 3, separator), FixedComplex(point.zload, 3, separator),
         FixedComplex(point.zt, 3, separator),
         point.gamma ? FixedNumber(std::hypot(point.gamma->re, point.gamma->im), 4, separator)
                     : std::string(kAbsent),
         FixedNumber(point.return_loss_db, 2, separator), FixedNumber(point.vswr, 3, separator),
         FixedNumber(point.mismatch_loss_db, 4, separator)});
  }
  out += AlignedTable(rows, kIndent);
  out += kIndent + "p. ritorno: perdita di ritorno; ROS: rapporto d'onda stazionaria;\n" + kIndent +
         "p. disad.: perdita di disadattamento; " + std::string(kAbsent) + ": non definito.\n";
  out += kIndent + "A f la perdita di ritorno è " + FixedNumber(at_f.return_loss_db, 2, separator) +
         " dB: quanto costano i valori a tre cifre.\n";
  return out;
}

}  // namespace

std::string TerminalReport(const DesignRun& run, std::string_view separator) {
  std::string results = Results(run);
  if (results.empty()) return {};
  std::string out = Inputs(run) + results;
  if (!run.check) return out;
  if (run.check->stress) out += Stress(run, separator);
  if (IsSeries(run)) out += "\n" + WrappedText(kSeriesModelNote, "");
  out += Harmonics(run, separator);
  out += Sweep(run, separator);
  return out;
}

}  // namespace brevanto::cli
