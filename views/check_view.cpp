// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/check_view.h"

#include <algorithm>
#include <array>

#include "check/match.h"
#include "check/network.h"
#include "entry/field_names.h"
#include "views/design_from_fields.h"
#include "views/field_figures.h"
#include "views/stale_match.h"

namespace brevanto {

namespace {

std::vector<FigureLine> HarmonicLines(const check::CheckReport& report,
                                      std::string_view separator) {
  std::vector<FigureLine> lines;
  for (const check::HarmonicPoint& harmonic : report.harmonics) {
    for (FigureLine& line : FigureLines<check::HarmonicPoint>(kHarmonicFigures, harmonic, separator,
                                                              std::to_string(harmonic.n))) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::string StressGap(const DesignReading& reading, bool stress_computed) {
  if (stress_computed) return {};
  if (!reading.design.po) {
    return std::string(reading.po_message.empty() ? kNoPowerLine : reading.po_message);
  }
  return std::string(kNoStressLine);
}

// The stress figures that the main window shows too, as its results.
struct ShownStress {
  std::string_view json_key;  // the stress figure's key in kStressFigures
  std::string_view control;   // the main window's result
};
constexpr std::array<ShownStress, 2> kShownStress{
    {{"vce_peak", field::kPeakVce}, {"ic_peak", field::kPeakIc}}};

// A stress figure whose counterpart in the main window was calculated from other texts is
// marked as that result is: the two differ, and the main window's needs calculating again.
void MarkStaleStress(CheckView& view) {
  for (const ShownStress& shown : kShownStress) {
    const auto result =
        std::find_if(view.results.begin(), view.results.end(),
                     [&](const FigureLine& r) { return r.control == shown.control; });
    if (result == view.results.end() || !result->stale) continue;
    for (const auto& figure : kStressFigures) {
      if (figure.json_key != shown.json_key) continue;
      for (FigureLine& line : view.stress) line.stale = line.stale || line.name == figure.name;
    }
  }
}

// The report and its figures of the view's design over the view's band.
void Analyse(CheckView& view) {
  check::PrepareNetwork(view.design, view.band);
  view.report = check::RunCheck(view.design, view.band);
  view.match = FigureLines<check::MatchPoint>(kMatchFigures, view.report.at_design, view.separator);
  view.stress.clear();
  if (view.report.stress) {
    view.stress =
        FigureLines<check::PartStress>(kStressFigures, *view.report.stress, view.separator);
    MarkStaleStress(view);
  }
  view.harmonics = HarmonicLines(view.report, view.separator);
}

// The parts as built, for the view's design and report.
void ShowBuild(CheckView& view) {
  view.build = BuildViewOf(view.design, view.report, view.stress_gap, view.separator);
  view.harmonics_warning = RfcHarmonicsWarning(view.report.coils, view.design.f);
  view.filter = FilterViewOf(view.design, view.report, view.stress_gap, view.separator);
}

}  // namespace

CheckView CheckViewFromFields(const FormFields& form, const ResultRecords& records,
                              const std::optional<check::Band>& band, const BuildValues& build,
                              const FilterValues& filter) {
  CheckView view;
  view.series = form.SelectedModel() == TransistorModel::SeriesModel;
  const DesignReading reading = DesignFromFields(form);
  switch (reading.gap) {
    case DesignGap::FieldProblem: view.gap = reading.message; return view;
    case DesignGap::NoMatch: view.gap = kNoMatchYetLine; return view;
    case DesignGap::None: break;
  }
  if (!(reading.design.f > 0)) {
    view.gap = kFrequencyNotPositiveLine;
    return view;
  }
  if (!check::IsValidBand(check::DefaultBand(reading.design.f))) {
    view.gap = kFrequencyTooHighLine;
    return view;
  }
  // C1 and C2 of other texts would give figures of a network that no one designed.
  if (const MatchBelonging belonging = MatchBelongsToShownTexts(records, form); !belonging) {
    view.gap = StaleMatchLine(belonging, form);
    return view;
  }
  view.separator = form.DecimalSeparator();
  view.design = reading.design;
  ApplyBuildValues(build, view.design);
  ApplyFilterValues(filter, view.design);
  view.band = band && check::IsValidBand(*band) ? *band : check::DefaultBand(view.design.f);
  view.inputs = InputFigures(form);
  view.results = ResultFigures(form, records);
  Analyse(view);
  view.stress_gap = StressGap(reading, view.report.stress.has_value());
  ShowBuild(view);
  return view;
}

CheckView CheckViewBuiltWith(CheckView view, const BuildValues& build) {
  if (!view) return view;
  ApplyBuildValues(build, view.design);
  Analyse(view);
  ShowBuild(view);
  return view;
}

CheckView CheckViewFilteredWith(CheckView view, const FilterValues& filter) {
  if (!view) return view;
  ApplyFilterValues(filter, view.design);
  Analyse(view);
  ShowBuild(view);
  return view;
}

CheckView CheckViewOverBand(CheckView view, const check::Band& band) {
  if (!view || !check::IsValidBand(band)) return view;
  view.band = band;
  if (view.design.filter) {
    // The filter is designed from the band: every figure of the chain, its parts and their
    // losses follow it.
    Analyse(view);
    ShowBuild(view);
    return view;
  }
  // Only the sweep depends on the band: the figures at f, the harmonics, the stress and the
  // coils wound for the design stay as they are.
  view.report.sweep = check::Sweep(view.design, band);
  return view;
}

std::string_view ShownText(const CheckView& view, std::string_view control) {
  for (const auto* lines : {&view.inputs, &view.results}) {
    for (const FigureLine& line : *lines) {
      if (line.control == control) return line.text;
    }
  }
  return {};
}

}  // namespace brevanto
