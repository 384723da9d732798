// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of the parts as built: how L and RFC are wound, a Qu measured instead of
// computed, and the Q of C1 and C2. The check window, the command line and the CSV batch
// read them through this one table, each text as one whole number with a point as decimal
// separator, and refuse one with an Italian line that names its box and the rule it breaks.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/design.h"
#include "coil/geometry.h"
#include "views/typed_number.h"

namespace brevanto {

// The inputs in the order of the table below.
enum class BuildInput : std::size_t {
  kWireL,
  kFormerL,
  kPitchL,
  kWireRfc,
  kFormerRfc,
  kPitchRfc,
  kQuL,
  kQuRfc,
  kQC1,
  kQC2,
};

struct BuildInputRow {
  std::string_view key;      // its name in files: the CSV column, the stored setting
  std::string_view box;      // the box's caption in the check window
  std::string_view part;     // the part it belongs to: "L", "RFC", "C1", "C2"
  std::string_view unit;     // UTF-8, empty for a Q
  std::string_view initial;  // the text a box starts with; empty: not given (a typed Qu)
};

inline constexpr std::size_t kBuildInputCount = 10;

inline constexpr std::array<BuildInputRow, kBuildInputCount> kBuildInputs{{
    {"filo_l", "Ø filo", "L", "mm", "1.0"},
    {"supporto_l", "Ø supporto", "L", "mm", "6"},
    {"passo_l", "Passo", "L", "mm", "2.0"},
    {"filo_rfc", "Ø filo", "RFC", "mm", "0.5"},
    {"supporto_rfc", "Ø supporto", "RFC", "mm", "4"},
    {"passo_rfc", "Passo", "RFC", "mm", "0.5"},
    {"qu_l", "Qu misurato", "L", "", ""},
    {"qu_rfc", "Qu misurato", "RFC", "", ""},
    {"q_c1", "Q di C1", "C1", "", "1000"},
    {"q_c2", "Q di C2", "C2", "", "1000"},
}};

constexpr const BuildInputRow& Row(BuildInput input) {
  return kBuildInputs[static_cast<std::size_t>(input)];
}

// "Ø filo (L)", "Qu misurato (RFC)", "Q di C1": the box as a line names it.
std::string BuildInputName(BuildInput input);

// The values of the inputs, the defaults until a reading replaces them.
struct BuildValues {
  check::CoilInput l_coil{check::kDefaultLGeometry, std::nullopt};
  check::CoilInput rfc_coil{check::kDefaultRfcGeometry, std::nullopt};
  double q_c1 = check::kDefaultCapacitorQ;
  double q_c2 = check::kDefaultCapacitorQ;
};

// The texts of the inputs by position in kBuildInputs; an empty text is an empty box.
using BuildTexts = std::array<std::string, kBuildInputCount>;

// The table's initial texts.
BuildTexts InitialBuildTexts();

// A box refused, with the line that says why.
struct BuildRefusal {
  BuildInput input = BuildInput::kWireL;
  std::string message;
};

struct BuildReading {
  std::optional<BuildValues> values;
  // Every box refused, in the table's order of parts (L, RFC, C1, C2); empty when values is
  // set.
  std::vector<BuildRefusal> refusals;
  BuildInput refused = BuildInput::kWireL;  // the first box refused, when values is not
  std::string message;                      // its line
};

// All the inputs at once: each text one number, then the rules of each coil's geometry and
// of the Q's. An empty Qu box means the computed Qu; every other box must hold a number.
// Each box is read whatever the others hold, so that every box refused has its line.
BuildReading ReadBuildInputs(const BuildTexts& texts);

// The texts with the initial text back in every box that they would have refused (texts
// kept from an earlier run that the rules no longer take); the boxes put back are added to
// `reset`.
BuildTexts WithRefusedTextsReset(const BuildTexts& texts, std::vector<BuildInput>& reset);

// "Ø filo (L): il valore salvato non era valido, torna 1.0": what a box put back says.
std::string KeptTextResetLine(BuildInput input);

// The design with the parts as built.
void ApplyBuildValues(const BuildValues& values, check::Design& design);

// The line of a coil geometry's broken rule and the box it is about: 0 the wire's, 1 the
// former's, 2 the pitch's (names in that order).
struct CoilRuleRefusal {
  int box = 2;
  std::string message;
};
CoilRuleRefusal CoilRuleLine(coil::InputRule rule, const std::array<std::string, 3>& names);

}  // namespace brevanto
