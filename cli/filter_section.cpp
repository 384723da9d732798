// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/filter_section.h"

#include <vector>

#include "check/filter_report.h"
#include "cli/json_report.h"
#include "cli/text_table.h"
#include "entry/field_names.h"
#include "filter/prototype.h"
#include "views/build_view.h"
#include "views/check_headings.h"
#include "views/filter_figures.h"
#include "views/filter_notes.h"
#include "views/filter_view.h"

namespace brevanto::cli {

namespace {

// Writes the harmonic filter and the chain in two forms: indented text for the terminal and an
// object for the JSON output. Both forms first make sure that the run has a design and a check,
// then build a FilterView, so that reasons, warnings and retuning lines are worded in one place.
// The JSON takes its numbers from the report itself and its sentences from the view. A filter that
// could not be designed ends either form early with its reason.
const std::string kIndent = "  ";

// Reads run.check without testing it, so callers must first have returned on a run that has none.
std::string StressGapOf(const DesignRun& run) {
  return run.check->stress ? std::string() : std::string(kNoPowerOptionLine);
}

std::vector<TextRow> LineRows(const std::vector<FigureLine>& lines) {
  std::vector<TextRow> rows;
  for (const FigureLine& line : lines) {
    rows.push_back({line.name, line.text, std::string(line.unit)});
  }
  return rows;
}

}  // namespace

std::string ChainHeading(const DesignRun& run, std::string_view separator) {
  if (!run.design || !run.check) return {};
  std::string out;
  const FilterView view = FilterViewOf(*run.design, *run.check, StressGapOf(run), separator);
  if (view.on) {
    // With no heading to show, the view's reason takes its place after the filter's own heading.
    out +=
        "\nVerifica della catena, " +
        (view.heading.empty() ? std::string(kFilterHeading) + ": " + view.reason : view.heading) +
        "\n";
  }
  const std::string losses = LossesInResponseLine(*run.design);
  // The blank line before the losses is added only when no chain heading came first, since that
  // one brings its own.
  if (!losses.empty()) out += (out.empty() ? "\n" : "") + WrappedText(losses, "");
  return out;
}

std::string FilterSection(const DesignRun& run, std::string_view separator) {
  if (!run.design || !run.check || !run.design->filter) return {};
  const FilterView view = FilterViewOf(*run.design, *run.check, StressGapOf(run), separator);
  if (!view.on) return {};
  std::string out = "\n" + std::string(kFilterHeading);
  if (!view.heading.empty()) out += ", " + view.heading;
  out += "\n";
  // A reason stands in for all the tables, so the section ends here under its heading.
  if (!view.reason.empty()) return out + WrappedText(view.reason, kIndent);
  out += AlignedTable(LineRows(view.summary), kIndent, "lrl");
  for (const std::string& line : view.lines) out += WrappedText(line, kIndent);

  out += "\n" + std::string(kFilterElementsHeading) + "\n";
  // The first row holds the column titles; each row has five cells, one for each letter of the
  // alignment "lrrll".
  std::vector<TextRow> elements{{"", "ideale", "costruito", "", "avvolgimento"}};
  for (const FilterElementView& e : view.elements) {
    elements.push_back({e.part, e.ideal, e.built, std::string(e.unit), e.winding});
  }
  out += AlignedTable(elements, kIndent, "lrrll");
  for (const std::string& warning : view.warnings) out += WrappedText(warning, kIndent);

  out += "\n" + std::string(kFilterHarmonicsHeading) + "\n";
  std::vector<TextRow> harmonics{
      {"", "rete [dB]", "filtro [dB]", "catena [dB]", "livello [dBc]", "margine [dB]"}};
  for (const FilterHarmonicView& h : view.harmonics) {
    // The mark for a harmonic over the limit joins the margin's cell instead of adding a seventh:
    // a margin text of "2,1" becomes "2,1 oltre".
    harmonics.push_back(
        {h.order, h.match, h.filter, h.chain, h.level, h.margin + (h.exceeds ? " oltre" : "")});
  }
  out += AlignedTable(harmonics, kIndent, "l");
  if (!view.limit.empty()) out += WrappedText(view.limit, kIndent);
  if (!view.verdict.empty()) out += WrappedText("Verdetto: " + view.verdict, kIndent);

  if (!view.parts.empty()) {
    // The power in the heading is the text left in the output power field, respelled with the
    // separator, not a number taken from the design.
    out += "\n" + std::string(kFilterPartsHeading) + " " +
           TypedNumber(run.fields.Text(field::kOutputPower), separator) + " W\n" +
           AlignedTable(LineRows(view.parts), kIndent, "lrl");
  }
  out += "\n" + std::string(kRetunedHeading) + "\n";
  out += AlignedTable(LineRows(view.retuned), kIndent, "lrl");
  out += WrappedText(view.retuned_line, kIndent);
  out += "\n";
  for (const std::string_view note : view.notes) out += WrappedText(note, kIndent);
  return out;
}

void FilterJson(formats::JsonWriter& json, const DesignRun& run) {
  // The object's key is written only past this test, so a run without the filter leaves no
  // "filter" key at all.
  if (!run.design || !run.check || !run.check->filter || !run.design->filter) return;
  const check::FilterReport& r = *run.check->filter;
  const FilterView view = FilterViewOf(*run.design, *run.check, StressGapOf(run), ".");
  json.BeginObject("filter");
  // Without a design the object holds the reason alone. It must still be closed here, or what the
  // caller writes next would land inside it.
  if (!r.design) {
    json.String("reason", view.reason);
    json.EndObject();
    return;
  }
  formats::Figures<check::FilterReport>(json, kFilterSummaryFigures, r);
  json.BeginArray("elements");
  for (std::size_t i = 0; i < r.design.built.elements.size(); ++i) {
    // Elements are numbered from 1 but stored from 0: i = 0 is element 1. The name and the kind go
    // by k, the arrays by i.
    const int k = static_cast<int>(i) + 1;
    json.BeginObject();
    json.String("part", FilterPartName(k));
    json.String("kind", filter::IsCapacitor(k) ? "C" : "L");
    json.Number("ideal", r.design.ideal[i]);
    json.Number("built", r.design.built.elements[i]);
    if (filter::IsCapacitor(k)) {
      // A capacitor keeps the "coil" key with null, so each element has the same keys.
      json.Number("coil", std::nullopt);
    } else {
      // The coils array holds the inductors alone. Halving i relies on capacitors and inductors
      // alternating: i = 0 and 1 give coil 0, i = 2 and 3 give coil 1, and just one of each two is
      // an inductor.
      WoundCoilJson(json, "coil", {run.design->filter->wanted.coil_geometry, std::nullopt},
                    r.coils[i / 2]);
    }
    json.EndObject();
  }
  json.EndArray();
  json.BeginArray("response");
  for (const filter::FilterResponse& point : r.harmonics) {
    json.BeginObject();
    formats::Figures<filter::FilterResponse>(json, kFilterResponseFigures, point);
    json.EndObject();
  }
  json.EndArray();
  json.Number("worst_return_loss_db", r.worst_return_loss_db);
  // The frequency is a plain number even when no worst return loss was found, so it is written as
  // null together with the loss.
  json.Number("worst_return_loss_mhz",
              r.worst_return_loss_db ? std::optional(r.worst_return_loss_f) : std::nullopt);
  json.BeginArray("harmonics");
  for (const check::FilterHarmonic& h : r.chain) {
    json.BeginObject();
    json.Number("n", h.n);
    formats::Figures<check::FilterHarmonic>(json, kFilterHarmonicFigures, h);
    json.EndObject();
  }
  json.EndArray();
  json.Number("limit_dbc", r.limit_dbc);
  json.Number("limit_dbm", r.limit_dbm);
  json.Bool("within_limit", r.within_limit);
  std::string line;
  // The lines become one string: "a" and "b" give "a; b", and no lines give an empty string.
  for (const std::string& l : view.lines) line += (line.empty() ? "" : "; ") + l;
  json.String("line", line);
  json.BeginArray("warnings");
  for (const std::string& w : view.warnings) json.String({}, w);
  json.EndArray();
  json.BeginArray("parts");
  for (const check::FilterPart& p : r.parts) {
    json.BeginObject();
    json.String("part", FilterPartName(p.k));
    formats::Figures<check::FilterPart>(json, kFilterPartFigures, p);
    json.EndObject();
  }
  json.EndArray();
  json.BeginObject("retuned");
  // The retuned capacitors count only when the retuning had no fault; otherwise both keys stay,
  // with null, and the line below them tells the outcome.
  const bool retuned = r.retuned.fault == check::RetuneFault::kNone;
  json.Number("c1_pf", retuned ? std::optional(r.retuned.c1) : std::nullopt);
  json.Number("c2_pf", retuned ? std::optional(r.retuned.c2) : std::nullopt);
  json.Number("return_loss_db", r.retuned.return_loss_db);
  json.String("line", view.retuned_line);
  json.EndObject();
  json.EndObject();
}

}  // namespace brevanto::cli
