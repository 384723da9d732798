// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/bench_tuning_texts.h"

#include "views/number_formats.h"

namespace brevanto {

namespace {

std::string Picofarads(double value, std::string_view separator) {
  return FixedNumber(value, 2, separator) + " pF";
}

}  // namespace

std::string SettingsMatchLine(const check::MatchPoint& at_f, std::string_view separator) {
  const std::string loss = at_f.gamma_magnitude && !at_f.return_loss_db
                               ? std::string("> 100")  // |Γ| = 0: no finite figure
                               : FigureText(at_f.return_loss_db, NumberKind::kFixed2, separator);
  return "Con questa regolazione, a f: perdita di ritorno " + loss + " dB, ROS " +
         FigureText(at_f.vswr, NumberKind::kVswr, separator);
}

std::string NoMatchWords(const tuning::ExactTuning& tuning, double ro, std::string_view separator) {
  const auto capacitance = [&](std::string_view name) {
    const std::string value = tuning.failed_capacitance
                                  ? SignificantNumber(*tuning.failed_capacitance, separator)
                                  : std::string(kAbsent);
    return std::string(name) + " risulterebbe " + value + " pF";
  };
  switch (tuning.no_match) {
    case tuning::NoMatchReason::ReqNotBelowRo:
      return "Req " + FixedNumber(tuning.req, 2, separator) + " Ω non è minore di Ro " +
             SignificantNumber(ro, separator) + " Ω";
    case tuning::NoMatchReason::ReqNegative: return "Req negativo: il transistor non eroga potenza";
    case tuning::NoMatchReason::C1NotCapacitance:
      return capacitance("C1") + ": serve una L maggiore";
    case tuning::NoMatchReason::C2NotCapacitance: return capacitance("C2");
    case tuning::NoMatchReason::NotFinite: return "i valori non danno un risultato finito";
    case tuning::NoMatchReason::None: break;
  }
  return {};
}

std::string ExactTuningLine(const tuning::ExactTuning& tuning, double ro,
                            std::string_view separator) {
  if (!tuning.Matched()) {
    return "Per questo transistor nessun adattamento: " + NoMatchWords(tuning, ro, separator);
  }
  return "Per questo transistor: C1* " + Picofarads(tuning.c1, separator) + ", C2* " +
         Picofarads(tuning.c2, separator);
}

std::string OutsideRangeLine(std::string_view name, double value_pf, double from_pf, double to_pf,
                             bool typed, std::string_view separator) {
  return std::string(name) + " " + Picofarads(value_pf, separator) +
         " è fuori dalla portata del compensatore: da " + FixedNumber(from_pf, 2, separator) +
         " a " + Picofarads(to_pf, separator) +
         (typed ? " (il compensatore indicato)" : " (calcolata sulla griglia)");
}

}  // namespace brevanto
