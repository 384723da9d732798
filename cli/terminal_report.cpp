#include "cli/terminal_report.h"

#include <cmath>
#include <span>
#include <vector>

#include "cli/display_number.h"
#include "cli/text_table.h"
#include "commands/field_names.h"
#include "entry/result_text.h"

namespace brevanto::cli {

namespace {

using namespace field;

struct Quantity {
  std::string_view control;
  std::string_view label;  // as the window names it
  std::string_view unit;
};

constexpr Quantity kParallelInputs[] = {
    {kFrequency, "f", "MHz"},  {kParallelRl, "RL", "Ω"}, {kParallelCl, "CL", "pF"},
    {kParallelLs, "Ls", "nH"}, {kLoad, "Ro", "Ω"},       {kLpar, "Lpar", "nH"},
    {kOutputPower, "Po", "W"},
};
constexpr Quantity kSeriesInputs[] = {
    {kFrequency, "f", "MHz"}, {kSeriesRl, "RL", "Ω"}, {kSeriesXl, "XL", "Ω"},
    {kLoad, "Ro", "Ω"},       {kLpar, "Lpar", "nH"},  {kOutputPower, "Po", "W"},
};
constexpr Quantity kResults[] = {
    {kChoke, "RFC", "nH"},      {kInductor, "L", "nH"}, {kC1, "C1", "pF"},
    {kC2, "C2", "pF"},          {kReq, "Req", "Ω"},     {kXeq, "Xeq", "Ω"},
    {kForwardR, "R", "Ω"},      {kForwardX, "X", "Ω"},  {kPeakVce, "Vce picco", "V"},
    {kPeakIc, "Ic picco", "A"},
};

const std::string kIndent = "  ";

bool IsSeries(const DesignRun& run) {
  return run.fields.SelectedModel() == TransistorModel::SeriesModel;
}

// The model and the boxes it reads, as typed.
std::string Inputs(const DesignRun& run) {
  std::string line = IsSeries(run) ? "Modello serie" : "Modello parallelo";
  const std::span<const Quantity> inputs = IsSeries(run)
                                               ? std::span<const Quantity>(kSeriesInputs)
                                               : std::span<const Quantity>(kParallelInputs);
  for (const Quantity& quantity : inputs) {
    const std::string text = run.fields.Text(quantity.control);
    if (text.empty()) continue;
    line += ", " + std::string(quantity.label) + " " + text + " " + std::string(quantity.unit);
  }
  return line + "\n";
}

// The result texts exactly as the window shows them; the empty ones are left out.
std::string Results(const DesignRun& run) {
  std::vector<TextRow> rows;
  for (const Quantity& quantity : kResults) {
    const std::string text = run.fields.Text(quantity.control);
    if (!text.empty()) {
      rows.push_back({std::string(quantity.label), text, std::string(quantity.unit)});
    }
  }
  if (rows.empty()) return {};
  return "\nRisultati\n" + AlignedTable(rows, kIndent, "lrl");
}

std::string Stress(const DesignRun& run, std::string_view separator) {
  const check::PartStress& stress = *run.check->stress;
  const auto row = [separator](std::string_view what, double value, std::string_view unit) {
    return TextRow{std::string(what), FormatResult(value, separator), std::string(unit)};
  };
  const std::vector<TextRow> rows{
      row("C1, tensione di picco (RF)", stress.vc1_peak, "V"),
      row("C2, tensione di picco", stress.vc2_peak, "V"),
      row("L, tensione di picco", stress.vl_peak, "V"),
      row("L e C1, corrente efficace", stress.il_rms, "A"),
      row("C2, corrente efficace", stress.ic2_rms, "A"),
      row("RFC, corrente efficace (RF)", stress.irfc_rms, "A"),
      row("collettore, tensione di picco", stress.vce_peak, "V"),
      row("collettore, corrente di picco", stress.ic_peak, "A"),
  };
  return "\nSollecitazione dei componenti a Po " + run.fields.Text(kOutputPower) + " W\n" +
         AlignedTable(rows, kIndent, "lrl") + kIndent +
         "C1 blocca anche l'alimentazione: la sua tensione nominale deve coprire\n" + kIndent +
         "la tensione di alimentazione Vcc più la tensione di picco RF.\n";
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
  return "\nAttenuazione delle armoniche (quanto arrivano al carico più deboli della\n"
         "fondamentale, a pari corrente di collettore)\n" +
         AlignedTable(rows, kIndent, "lrl") + kIndent +
         "In uscita l'armonica sta sotto la portante di questa attenuazione più quanto la\n" +
         kIndent +
         "corrente armonica del transistor sta sotto la fondamentale (dipende dalla classe);\n" +
         kIndent + "confronta il totale con il limite di emissioni spurie della stazione.\n";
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
  if (IsSeries(run)) {
    out +=
        "\nModello serie: lontano da f, XL è preso come induttanza fissa (XL ≥ 0) o come\n"
        "capacità fissa (XL < 0); il foglio dati non dice di più.\n";
  }
  out += Harmonics(run, separator);
  out += Sweep(run, separator);
  return out;
}

}  // namespace brevanto::cli
