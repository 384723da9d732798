// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/check_view.h"

#include <cmath>

#include "entry/result_text.h"
#include "views/design_from_fields.h"

namespace brevanto {

namespace {

// "40.8E-01 + j23.9E-01": the imaginary part's sign is spelt out before the j.
std::string ComplexText(const std::optional<Complex>& z, std::string_view separator) {
  if (!z) return std::string(kAbsent);
  std::string text = FormatResult(z->re, separator);
  text += z->im < 0 ? " − j" : " + j";
  text += FormatResult(std::fabs(z->im), separator);
  return text;
}

std::optional<double> Magnitude(const std::optional<Complex>& z) {
  if (!z) return std::nullopt;
  return std::hypot(z->re, z->im);
}

std::vector<FigureLine> MatchLines(const check::MatchPoint& point, std::string_view separator) {
  return {
      {"Zt del transistor", ComplexText(point.zt, separator), "Ω"},
      {"Zload vista dal collettore", ComplexText(point.zload, separator), "Ω"},
      {"|Γ|", FigureText(Magnitude(point.gamma), separator), ""},
      {"Perdita di ritorno", FigureText(point.return_loss_db, separator), "dB"},
      {"ROS (VSWR)", FigureText(point.vswr, separator), ""},
      {"Perdita per disadattamento", FigureText(point.mismatch_loss_db, separator), "dB"},
  };
}

std::vector<FigureLine> HarmonicLines(const check::CheckReport& report,
                                      std::string_view separator) {
  std::vector<FigureLine> lines;
  for (const check::HarmonicPoint& harmonic : report.harmonics) {
    const std::string n = std::to_string(harmonic.n);
    lines.push_back(
        {n + "ª armonica (" + n + "f)", FigureText(harmonic.attenuation_db, separator), "dB"});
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

std::string FigureText(const std::optional<double>& value, std::string_view separator) {
  if (!value || !std::isfinite(*value)) return std::string(kAbsent);
  return FormatResult(*value, separator);
}

std::vector<FigureLine> StressLines(const check::PartStress& stress, std::string_view separator) {
  auto line = [separator](const char* name, double value, std::string_view unit) {
    return FigureLine{name, FormatResult(value, separator), unit};
  };
  return {
      line("Tensione di picco su C1", stress.vc1_peak, "V"),
      line("Tensione di picco su C2", stress.vc2_peak, "V"),
      line("Tensione di picco su L", stress.vl_peak, "V"),
      line("Corrente efficace in L e C1", stress.il_rms, "A"),
      line("Corrente efficace in C2", stress.ic2_rms, "A"),
      line("Corrente efficace in RFC (parte RF)", stress.irfc_rms, "A"),
      line("Tensione di picco al collettore", stress.vce_peak, "V"),
      line("Corrente di picco al collettore", stress.ic_peak, "A"),
  };
}

CheckView ViewCheck(const FormFields& form, const std::optional<check::Band>& band) {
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
  view.band = band && check::IsValidBand(*band) ? *band : check::DefaultBand(view.design.f);
  view.report = check::RunCheck(view.design, view.band);
  view.inputs = InputLines(form);
  view.results = ResultLines(form);
  view.match = MatchLines(view.report.at_design, separator);
  if (view.report.stress) view.stress = StressLines(*view.report.stress, separator);
  view.stress_gap = StressGap(reading, view.report.stress.has_value());
  view.harmonics = HarmonicLines(view.report, separator);
  return view;
}

}  // namespace brevanto
