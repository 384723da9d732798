// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/bench_tuning_texts.h"

#include "views/number_formats.h"
#include "views/tuning_view.h"

namespace brevanto {

namespace {

// Builds the Italian lines about one build from figures already computed, passing each number
// through a formatter with the caller's decimal separator. Capacitances get two decimals.
std::string Picofarads(double value, std::string_view separator) {
  return FixedNumber(value, 2, separator) + " pF";
}

}  // namespace

std::string SettingsMatchLine(const check::MatchPoint& at_f, std::string_view separator) {
  // gamma_magnitude tells two empty losses apart: when it is set, the match is perfect and "> 100"
  // is shown; when it is not, the empty loss goes to FigureText.
  const std::string loss = at_f.gamma_magnitude && !at_f.return_loss_db
                               ? std::string("> 100")  // |Γ| = 0: no finite figure
                               : FigureText(at_f.return_loss_db, NumberKind::kFixed2, separator);
  return "Con questa regolazione, a f: perdita di ritorno " + loss + " dB, ROS " +
         FigureText(at_f.vswr, NumberKind::kVswr, separator);
}

std::string ExactTuningLine(const tuning::ExactTuning& tuning, double ro,
                            std::string_view separator) {
  // Without a match the line carries the reason, and c1 and c2 are not read.
  if (!tuning.Matched()) {
    return "Per questo transistor nessun adattamento: " + NoMatchWords(tuning, ro, separator);
  }
  return "Per questo transistor: C1* " + Picofarads(tuning.c1, separator) + ", C2* " +
         Picofarads(tuning.c2, separator);
}

std::string OutsideRangeLine(std::string_view name, double value_pf, double from_pf, double to_pf,
                             bool typed, std::string_view separator) {
  // The lower limit is formatted without its unit, so "pF" stands once, after the upper one.
  return std::string(name) + " " + Picofarads(value_pf, separator) +
         " è fuori dalla portata del compensatore: da " + FixedNumber(from_pf, 2, separator) +
         " a " + Picofarads(to_pf, separator) +
         (typed ? " (il compensatore indicato)" : " (calcolata sulla griglia)");
}

}  // namespace brevanto
