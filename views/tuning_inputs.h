// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of the tuning and the spread: how far each part may differ from its design
// value, the grid, the margin, the random builds and the trimmers one has. The check
// window, the command line and the CSV batch read them through this one table, each text as
// the build boxes are read (one number, a point as decimal separator), and refuse one with
// an Italian line that names its box and the rule it breaks. The rules are in
// docs/tuning.md.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "check/design.h"
#include "tuning/tuning_inputs.h"
#include "views/build_inputs.h"

namespace brevanto {

// The inputs in the order of the table below.
enum class TuningInput : std::size_t {
  kSpreadRl,
  kSpreadCl,
  kSpreadL,
  kSpreadRfc,
  kSpreadLpar,
  kLevels,
  kMargin,
  kTrimmerMin,
  kCTolerance,
  kBuilds,
  kSeed,
  kDistribution,
  kTarget,
  kTrimmerC1,
  kTrimmerC2,
};

inline constexpr std::size_t kTuningInputCount = 15;

// The distribution's texts, as typed.
inline constexpr std::string_view kNormalName = "normale";
inline constexpr std::string_view kUniformName = "uniforme";

// key: the CSV column and the stored setting; box: the caption, which names the part.
inline constexpr std::array<BuildInputRow, kTuningInputCount> kTuningInputs{{
    {"scarto_rl", "Scarto di RL", "RL", "%", "20"},
    {"scarto_cl", "Scarto di CL o XL", "CL", "%", "20"},
    {"scarto_l", "Scarto di L", "L", "%", "10"},
    {"scarto_rfc", "Scarto di RFC", "RFC", "%", "10"},
    {"scarto_lpar", "Scarto di Lpar", "Lpar", "%", "30"},
    {"livelli", "Livelli di RL e di CL o XL", "", "", "5"},
    {"margine", "Margine sui compensatori", "", "%", "10"},
    {"cmin_compensatore", "Capacità minima del compensatore", "", "pF", "2"},
    {"tolleranza_c", "Tolleranza di C1 e C2", "", "%", "5"},
    {"costruzioni", "Costruzioni a caso", "", "", "10000"},
    {"seme", "Seme", "", "", "1"},
    {"distribuzione", "Distribuzione", "", "", kNormalName},
    {"rl_obiettivo", "Perdita di ritorno obiettivo", "", "dB", "15"},
    {"compensatore_c1", "Compensatore C1 (da:a)", "C1", "pF", ""},
    {"compensatore_c2", "Compensatore C2 (da:a)", "C2", "pF", ""},
}};

constexpr const BuildInputRow& Row(TuningInput input) {
  return kTuningInputs[static_cast<std::size_t>(input)];
}

// The texts by position in kTuningInputs; an empty trimmer box: the computed range.
using TuningTexts = std::array<std::string, kTuningInputCount>;

TuningTexts InitialTuningTexts();

struct TuningReading {
  std::optional<tuning::TuningInputs> values;
  TuningInput refused = TuningInput::kSpreadRl;  // when values is not
  std::string message;                           // set when values is not
};

// All the inputs at once, each box by its rule, in the table's order.
TuningReading ReadTuningInputs(const TuningTexts& texts);

// The line that refuses a grid of more than a million builds for this design and band (it
// names the levels' box), or nothing.
std::optional<std::string> GridRefusal(const check::Design& design, const check::Band& band,
                                       const tuning::TuningInputs& inputs);

}  // namespace brevanto
