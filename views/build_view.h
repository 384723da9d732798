// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts as built, as the texts the check window, the design sheet and the terminal
// report print: each coil's figures or why it cannot be wound, the warnings on the coils,
// and the power each part loses at Po.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_report.h"
#include "check/design.h"
#include "coil/geometry.h"
#include "coil/whole_turns.h"
#include "views/figure_line.h"

namespace brevanto {

struct CoilView {
  std::string_view part;  // "L", "RFC"
  std::string heading;    // "L = 31.7 nH: filo Ø 1 mm su supporto Ø 6 mm, passo 2 mm"
  std::string reason;     // why the coil cannot be wound; lines are then empty
  std::vector<FigureLine> lines;
  std::vector<std::string> warnings;  // those of BuildView::warnings about this coil
  std::string whole_turns_note;       // what "—" means, when a whole-turns row shows it
};

struct BuildView {
  std::array<CoilView, 2> coils;  // in the order of kCoilNames: L, RFC
  std::string capacitors;         // "Q di C1 1000, Q di C2 1000"
  std::vector<std::string> warnings;
  std::vector<FigureLine> losses;  // empty when losses_gap says why
  std::string losses_gap;
};

// Why a coil cannot be wound, as one Italian line.
std::string_view CoilReasonLine(coil::CoilReason reason);

// Whole turns for the target (nH) with the separator: "3 spire, passo 0,52 mm" when they
// reach it, "2 spire serrate: al più 30,0 nH (−5,3 %)" or "3 spire, passo 5,25 mm: almeno
// 35,2 nH (+11 %)" when they do not.
std::string WholeTurnsText(const coil::WholeTurns& whole, double target_nh,
                           std::string_view separator);

// The warnings of docs/coil.md on one wound coil used at f, each naming the part: above its
// self-resonance, or near it.
std::vector<std::string> WoundCoilWarnings(std::string_view part, const coil::WoundCoil& wound,
                                           double f, std::string_view separator);

// The warnings of docs/coil.md for the design's coils, each naming its part.
std::vector<std::string> CoilWarnings(const check::Design& design, const check::Coils& coils,
                                      std::string_view separator);

// The warning that the RFC is capacitive at the harmonics, when it is: the harmonic figures
// assume an ideal RFC.
std::string RfcHarmonicsWarning(const check::Coils& coils, double f);

// Why the losses are missing although the stress is there: the coils that cannot be wound
// and have no measured Qu, which would bring the losses back.
std::string NoLossesLine(const check::Design& design, const check::Coils& coils);

// stress_gap: the line that stands for the part stress when there is none; the losses give
// way to it too.
BuildView BuildViewOf(const check::Design& design, const check::CheckReport& report,
                      std::string_view stress_gap, std::string_view separator);

}  // namespace brevanto
