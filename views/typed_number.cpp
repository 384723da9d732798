// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/typed_number.h"

#include "entry/number_text.h"

namespace brevanto {

TypedReading ReadTypedNumber(std::string_view text) {
  if (text.empty()) return {std::nullopt, TypedProblem::kMissing};
  if (OnlyBlanksWrong(text)) return {std::nullopt, TypedProblem::kBlanks};
  if (!CheckNumberText(text)) return {std::nullopt, TypedProblem::kNotOneNumber};
  const std::optional<double> value = ReadNumber(text);
  if (!value) return {std::nullopt, TypedProblem::kBeyondRange};
  return {value, TypedProblem::kNone};
}

}  // namespace brevanto
