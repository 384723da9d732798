// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harmonic filter and the chain as the texts the check window, the design sheet and the
// terminal report print (docs/filter.md): the filter's design, its elements ideal and as
// built, the chain's harmonics against the spurious limit and the verdict, the filter parts
// at Po, the C1 and C2 that match the filter, its lines, warnings and notes.
#include <string>
#include <string_view>
#include <vector>

#include "check/check_report.h"
#include "check/design.h"
#include "views/figure_line.h"

namespace brevanto {

struct FilterElementView {
  std::string part;   // "Cf1", "Lf2"
  std::string ideal;  // at the cutoff as built
  std::string built;
  std::string_view unit;  // "pF", "nH"
  std::string winding;    // a coil: its turns, whole-turn alternatives and Qu, or its reason
};

struct FilterHarmonicView {
  std::string order;   // "2f"
  std::string match;   // dB, the match alone
  std::string filter;  // dB, the filter alone
  std::string chain;   // dB
  std::string level;   // dBc
  std::string margin;  // dB
  bool exceeds = false;
};

struct FilterView {
  bool on = false;      // the filter is on; everything below is empty when it is not
  std::string heading;  // "con il filtro a 7 elementi, fc 166,35 MHz"
  std::string reason;   // the filter cannot be designed: then only the notes follow
  std::vector<FigureLine> summary;
  std::vector<FilterElementView> elements;
  std::vector<std::string> lines;     // the order's and the series' lines
  std::vector<std::string> warnings;  // the coils'
  std::vector<FilterHarmonicView> harmonics;
  std::string limit;    // "Limite ITU: 53,00 dBc (−13,00 dBm)"
  std::string verdict;  // "entro il limite", or the harmonics that exceed it
  bool within = false;
  std::vector<FigureLine> parts;    // the filter parts at Po
  std::vector<FigureLine> retuned;  // C1 and C2 that match the filter
  std::string retuned_line;         // why there are none, or the note on retuning
  std::vector<std::string_view> notes;
};

// Why no filter is designed, as one Italian line.
std::string FilterFaultLine(filter::FilterFault fault);

// "Cf1", "Lf2": element k of the ladder.
std::string FilterPartName(int k);

// stress_gap: the line that stands for a verdict that needs Po.
FilterView FilterViewOf(const check::Design& design, const check::CheckReport& report,
                        std::string_view stress_gap, std::string_view separator);

// The line naming the losses switch where the responses carry the losses; empty when off.
std::string LossesInResponseLine(const check::Design& design);

}  // namespace brevanto
