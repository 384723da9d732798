// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuning and the spread as the texts the check window, the design sheet and the
// terminal report print: for C1 and C2 the range to cover and where its ends occur, the
// working voltage and a fixed capacitor plus trimmer; or the line that says why no range
// exists; then the random builds' figures.
#include <string>
#include <string_view>
#include <vector>

#include "check/design.h"
#include "tuning/tuning_figures.h"
#include "tuning/tuning_inputs.h"

namespace brevanto {

struct TrimmerView {
  std::string_view part;  // "C1", "C2"
  std::string range;      // "da 30,1 a 76,2 pF (senza margine da 33,1 a 69,3 pF)"
  std::string lo_at;      // "minimo 33,1 pF a 151,2 MHz con RL × 1,20, …"
  std::string hi_at;
  std::string voltage;  // "tensione di lavoro 81,1 V di picco", empty without Po
  std::string fixed;    // "oppure: fisso 22 pF ± 5 % e compensatore da 7,0 a 55,3 pF", or empty
};

inline constexpr std::string_view kTuningHeading = "Taratura e tolleranze";
// Below the histogram of the random builds.
inline constexpr std::string_view kHistogramNote =
    "Nell'istogramma l'ultima colonna raccoglie anche le costruzioni oltre la scala.";

struct TuningView {
  std::string inputs;  // the spreads, the grid's levels, the margin and the tolerances used
  std::string grid;    // how many builds the grid has, and how many fail
  std::vector<TrimmerView> trimmers;  // C1, C2; empty when some build has no match
  std::string no_match;               // the line that stands for the ranges, or empty
  std::vector<std::string> notes;     // a spread with no effect, C1's supply
  std::vector<std::string> builds;    // the random builds
};

// What the design sheet's page of the tuning draws: the texts, and the random builds'
// return losses for its histogram.
struct TuningPage {
  TuningView view;
  std::vector<double> return_losses;  // dB, ascending
  double target_db = 0;
  std::string target_name;  // "Obiettivo 15 dB"
};

// The calculator's words for a build without a match, the same on the tuning page and at the
// bench: "Req 52,00 Ω non è minore di Ro 50 Ω", "Req negativo: il transistor non eroga
// potenza", "C1 risulterebbe −3,21 pF: serve una L maggiore", "C2 risulterebbe … pF".
std::string NoMatchWords(const tuning::ExactTuning& tuning, double ro, std::string_view separator);

// The first build of the grid without a match, with its factors other than 1 and the
// calculator's reason, then how many fail ("A 47,5 MHz con RL × 1,30, …: Req 52,00 Ω non è
// minore di Ro 50 Ω; 2133 combinazioni su 14175 senza adattamento: …"); empty when every
// build has a match.
std::string NoMatchLine(const check::Design& design, const tuning::GridFigures& grid,
                        std::string_view separator);

// A percentile or a median in dB with one decimal; "> 100 dB" for a perfect match.
std::string ReturnLossText(double db, std::string_view separator);

// A share as whole per cent: "60 %".
std::string ShareText(double share, std::string_view separator);

// "Obiettivo 15 dB", the target's mark on the histogram.
std::string TargetName(double target_db, std::string_view separator);

TuningView TuningViewOf(const check::Design& design, const tuning::TuningInputs& inputs,
                        const tuning::TuningFigures& figures, std::string_view separator);

TuningPage TuningPageOf(const check::Design& design, const tuning::TuningInputs& inputs,
                        const tuning::TuningFigures& figures, std::string_view separator);

}  // namespace brevanto
