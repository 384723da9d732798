// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_report.h"

#include <algorithm>
#include <vector>

#include "cli/filter_section.h"
#include "cli/text_table.h"
#include "cli/tuning_section.h"
#include "entry/field_names.h"
#include "formats/shortest_number.h"
#include "views/build_notes.h"
#include "views/build_view.h"
#include "views/check_headings.h"
#include "views/field_figures.h"
#include "views/figures.h"
#include "views/number_formats.h"

namespace brevanto::cli {

namespace {

using namespace field;

// Builds the terminal report as one string from a finished run. TerminalReport takes the input
// line and the results first and stops there when the run has no check; the later sections
// dereference run.check without testing it, so they may be called only once it is known to be set.
// Figures become text through the shared figure tables, the texts go into rows, and AlignedTable
// or WrappedText lays them out. The sections built here after the input line open with their own
// line feed, so one that is left out leaves no gap.
const std::string kIndent = "  ";

// Three cells to a row, in the order the callers' "lrl" expects: name left, number right, unit
// left. A line without a unit still gets its third cell.
std::vector<TextRow> LineRows(const std::vector<FigureLine>& lines) {
  std::vector<TextRow> rows;
  for (const FigureLine& line : lines)
    rows.push_back({line.name, line.text, std::string(line.unit)});
  return rows;
}

bool IsSeries(const DesignRun& run) {
  return run.fields.SelectedModel() == TransistorModel::SeriesModel;
}

// Inputs skips these lines and Results shows them, so both must use this one test; otherwise a
// value would appear twice or not at all.
bool IsSizedInductor(const FigureLine& line) {
  return line.control == kChoke || line.control == kInductor;
}

// The model and the numbers read from the boxes it reads; RFC and L come with the results,
// since the program usually sizes them.
std::string Inputs(const DesignRun& run) {
  std::string line = IsSeries(run) ? "Modello serie" : "Modello parallelo";
  for (const FigureLine& input : InputFigures(run.fields)) {
    // An empty box is skipped whole, so no name or unit stands without its number.
    if (input.text.empty() || IsSizedInductor(input)) continue;
    line.append(", ").append(input.name).append(" ").append(input.text).append(" ");
    line.append(input.unit);
  }
  return line + "\n";
}

// The window's results in the check's formats; the empty ones are left out.
std::string Results(const DesignRun& run) {
  std::vector<FigureLine> lines;
  for (FigureLine& input : InputFigures(run.fields)) {
    if (IsSizedInductor(input)) lines.push_back(std::move(input));
  }
  for (FigureLine& result : ResultFigures(run.fields, run.records)) {
    lines.push_back(std::move(result));
  }
  // Erasing before the test is what lets a run without results return an empty string, which
  // TerminalReport takes as no report at all. The inductor lines count too: one of them with a
  // text is enough for a results section.
  std::erase_if(lines, [](const FigureLine& line) { return line.text.empty(); });
  if (lines.empty()) return {};
  return "\n" + std::string(kResultsHeading) + "\n" + AlignedTable(LineRows(lines), kIndent, "lrl");
}

// Dereferences run.check->stress, so the caller has to test it first.
std::string Stress(const DesignRun& run, std::string_view separator) {
  const std::vector<FigureLine> lines =
      FigureLines<check::PartStress>(kStressFigures, *run.check->stress, separator);
  return "\n" + std::string(kStressHeading) + " a Po " +
         TypedNumber(run.fields.Text(kOutputPower), separator) + " W\n" +
         AlignedTable(LineRows(lines), kIndent, "lrl") + WrappedText(kC1RatingNote, kIndent);
}

// The harmonics' frequencies told apart, with at least the decimals of the band's.
FrequencyStyle HarmonicStyle(const check::CheckReport& report) {
  std::vector<double> mhz;
  for (const check::HarmonicPoint& harmonic : report.harmonics) mhz.push_back(harmonic.match.f);
  FrequencyStyle style = FrequencyStyleOf(mhz);
  const FrequencyStyle band = SweepStyle(report);
  // Decimals are only raised, and only when neither style uses an exponent: 0 for the harmonics
  // and 2 for the band give 2, while 3 and 2 stay at 3.
  if (!style.exponent && !band.exponent) style.decimals = std::max(style.decimals, band.decimals);
  return style;
}

std::string Harmonics(const DesignRun& run, std::string_view separator) {
  const FrequencyStyle mhz = HarmonicStyle(*run.check);
  std::vector<TextRow> rows;
  for (const check::HarmonicPoint& harmonic : run.check->harmonics) {
    // The harmonic's order stands in front, 2 as "2f". Its frequency and unit follow, then a text
    // and a unit for each figure.
    TextRow row{std::to_string(harmonic.n) + "f",
                FigureText(std::optional(harmonic.match.f), NumberKind::kFrequency, separator, mhz),
                "MHz"};
    for (const Figure<check::HarmonicPoint>& figure : kHarmonicFigures) {
      row.push_back(FigureText(figure.value(harmonic), figure.kind, separator));
      row.emplace_back(figure.unit);
    }
    rows.push_back(std::move(row));
  }
  // "lrl" reaches only the order, the frequency and its unit. The columns after them, units
  // included, fall under AlignedTable's default and are aligned right.
  return "\n" + std::string(kHarmonicsHeading) + "\n" + AlignedTable(rows, kIndent, "lrl") +
         WrappedText(kHarmonicMeaning, kIndent);
}

std::string Sweep(const DesignRun& run, std::string_view separator) {
  const check::Band& band = run.band;
  const check::MatchPoint& at_f = run.check->at_design;
  const FrequencyStyle mhz = SweepStyle(*run.check);
  // The heading's band edges use the same frequency style as the table's rows, so an edge reads
  // alike in both places.
  const auto edge = [&](double f) {
    return FigureText(std::optional(f), NumberKind::kFrequency, separator, mhz);
  };
  std::string out = "\n" + SweepHeading(edge(band.from), edge(band.to), band.points) + "\n";
  // The first row holds the headings. A figure with an empty sweep_heading is not part of this
  // table, and the loop over the points must apply the same test, or the cells would shift against
  // their headings.
  std::vector<TextRow> rows(1);
  for (const Figure<check::MatchPoint>& figure : kMatchFigures) {
    if (!figure.sweep_heading.empty()) rows.front().emplace_back(figure.sweep_heading);
  }
  for (const check::MatchPoint& point : run.check->sweep) {
    TextRow& row = rows.emplace_back();
    for (const Figure<check::MatchPoint>& figure : kMatchFigures) {
      if (!figure.sweep_heading.empty()) {
        row.push_back(FigureText(figure.value(point), figure.kind, separator, mhz));
      }
    }
  }
  // No alignment is given, so headings and numbers are all aligned right.
  out += AlignedTable(rows, kIndent);
  out += kIndent + "p. ritorno: perdita di ritorno; ROS: rapporto d'onda stazionaria;\n" + kIndent +
         "p. disad.: perdita di disadattamento; " + std::string(kAbsent) + ": non definito.\n";
  out += WrappedText("A f la perdita di ritorno è di " +
                         FigureText(at_f.return_loss_db, NumberKind::kFixed2, separator) +
                         " dB: l'adattamento non è perfetto per l'arrotondamento dei valori a "
                         "tre cifre.",
                     kIndent);
  return out;
}

// Each coil's figures, or why it cannot be wound, then the warnings and what the figures
// are worth.
std::string Coils(const DesignRun& run, std::string_view separator) {
  // Why the stress is absent, chosen in three steps: nothing when there are stress figures,
  // kNoStressLine when the design has a power but no stress came out, and the line naming the
  // option when it has no power.
  const std::string_view stress_gap = run.check->stress ? std::string_view()
                                      : run.design->po  ? kNoStressLine
                                                        : kNoPowerOptionLine;
  const BuildView build = BuildViewOf(*run.design, *run.check, stress_gap, separator);
  std::string out = "\n" + std::string(kCoilsHeading) + "\n";
  for (const CoilView& coil : build.coils) {
    out += kIndent + coil.heading + "\n";
    // A coil with a reason shows that in place of its table, and the loop goes on, so one coil
    // that cannot be wound does not hide the others.
    if (!coil.reason.empty()) {
      out += kIndent + kIndent + coil.reason + "\n";
      continue;
    }
    out += AlignedTable(LineRows(coil.lines), kIndent + kIndent, "lrl");
  }
  for (const std::string& warning : build.warnings) out += WrappedText(warning, kIndent);
  for (const std::string_view note :
       {kInductanceAccuracyNote, kSelfResonanceAccuracyNote, kQuAccuracyNote}) {
    out += WrappedText(note, kIndent);
  }
  // The heading stands in every report; without figures, the line that says why.
  const std::string po = TypedNumber(run.fields.Text(kOutputPower), separator);
  // The power is added only when its box has a text: "5" puts " 5 W" between the heading and the
  // capacitors' parenthesis, an empty box puts nothing there.
  out += "\n" + std::string(kLossesHeading) + (po.empty() ? "" : " " + po + " W") + " (" +
         build.capacitors + ")\n";
  if (build.losses.empty()) return out + WrappedText(build.losses_gap, kIndent);
  return out + AlignedTable(LineRows(build.losses), kIndent, "lrl") +
         WrappedText(kLossesNote, kIndent);
}

}  // namespace

// Results is built before the input line because an empty one makes the whole report empty, inputs
// included. TuningSection is called for every run with a check and itself returns an empty string
// when there is nothing to say about the tuning.
std::string TerminalReport(const DesignRun& run, std::string_view separator) {
  std::string results = Results(run);
  if (results.empty()) return {};
  std::string out = Inputs(run) + results;
  if (!run.check) return out;
  out += ChainHeading(run, separator);
  if (run.check->stress) out += Stress(run, separator);
  if (IsSeries(run)) out += "\n" + WrappedText(kSeriesModelNote, "");
  out += Harmonics(run, separator);
  out += Sweep(run, separator);
  out += Coils(run, separator);
  out += FilterSection(run, separator);
  out += TuningSection(run, separator);
  return out;
}

}  // namespace brevanto::cli
