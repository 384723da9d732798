// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the tuning at the bench: C1 and C2 as set with the transistor's factors, what
// they give at f, the exact tuning of that transistor, and a setting outside a trimmer's
// range. They describe a build, never the design: the sheet and the files do not show them.
#include <string>
#include <string_view>

#include "check/match.h"
#include "tuning/exact_tuning.h"

namespace brevanto {

// "Con questa regolazione, a f: perdita di ritorno 23,45 dB, ROS 1,144".
std::string SettingsMatchLine(const check::MatchPoint& at_f, std::string_view separator);

// "Per questo transistor: C1* 47,32 pF, C2* 58,11 pF", or, without a match, "Per questo
// transistor nessun adattamento: " and the calculator's reason (NoMatchWords).
std::string ExactTuningLine(const tuning::ExactTuning& tuning, double ro,
                            std::string_view separator);

// "C1 regolato 80,00 pF è fuori dalla portata del compensatore: da 30,08 a 76,23 pF
// (calcolata sulla griglia)"; `typed` names the trimmer the user has instead.
std::string OutsideRangeLine(std::string_view name, double value_pf, double from_pf, double to_pf,
                             bool typed, std::string_view separator);

}  // namespace brevanto
