// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/check_view.h"

#include "views/design_from_fields.h"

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

}  // namespace

CheckView CheckViewFromFields(const FormFields& form, const std::optional<check::Band>& band,
                              const BuildValues& build) {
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
  const std::string separator = form.DecimalSeparator();
  view.design = reading.design;
  ApplyBuildValues(build, view.design);
  view.band = band && check::IsValidBand(*band) ? *band : check::DefaultBand(view.design.f);
  view.report = check::RunCheck(view.design, view.band);
  view.inputs = InputLines(form);
  view.results = ResultLines(form);
  view.match = FigureLines<check::MatchPoint>(kMatchFigures, view.report.at_design, separator);
  if (view.report.stress) {
    view.stress = FigureLines<check::PartStress>(kStressFigures, *view.report.stress, separator);
  }
  view.stress_gap = StressGap(reading, view.report.stress.has_value());
  view.harmonics = HarmonicLines(view.report, separator);
  view.build = BuildViewOf(view.design, view.report, view.stress_gap, separator);
  return view;
}

}  // namespace brevanto
