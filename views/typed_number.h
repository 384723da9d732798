// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number typed into one of the check's own boxes (the band's, the parts as built): the
// whole text one number, with a point as decimal separator, as the main window reads its
// boxes. Each box says its own line for what is wrong.
#include <optional>
#include <string>
#include <string_view>

namespace brevanto {

enum class TypedProblem {
  kNone,
  kMissing,       // the box is empty
  kBlanks,        // one whole number but for its blanks (before, after or inside it)
  kNotOneNumber,  // the text is not one whole number
  kBeyondRange,   // one whole number that no double can carry
};

struct TypedReading {
  std::optional<double> value;  // set when problem is kNone
  TypedProblem problem = TypedProblem::kNone;
};

TypedReading ReadTypedNumber(std::string_view text);

// The line of a problem for the box `name` (unit UTF-8, empty for a pure number); empty for
// kNone.
std::string TypedProblemLine(TypedProblem problem, std::string_view name, std::string_view unit);

}  // namespace brevanto
