// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/typed_number.h"

#include "entry/number_text.h"

namespace brevanto {

// Reads a box's text as one double and words the refusal when it cannot. The tests run from the
// most specific problem to the most general, so stray blanks get their own advice before the text
// is called no number; only a well-formed number can be beyond range.
TypedReading ReadTypedNumber(std::string_view text) {
  if (text.empty()) return {std::nullopt, TypedProblem::kMissing};
  if (OnlyBlanksWrong(text)) return {std::nullopt, TypedProblem::kBlanks};
  if (!CheckNumberText(text)) return {std::nullopt, TypedProblem::kNotOneNumber};
  const std::optional<double> value = ReadNumber(text);
  if (!value) return {std::nullopt, TypedProblem::kBeyondRange};
  return {value, TypedProblem::kNone};
}

std::string TypedProblemLine(TypedProblem problem, std::string_view name, std::string_view unit) {
  const std::string box(name);
  switch (problem) {
    case TypedProblem::kMissing:
      // A pure number has an empty unit, and the sentence then ends at "un numero".
      return "Scrivere in " + box + " un numero" +
             (unit.empty() ? std::string() : " in " + std::string(unit));
    case TypedProblem::kNotOneNumber:
      return box + ": soltanto un numero, con il punto come separatore decimale, ad es. 1.5";
    case TypedProblem::kBlanks: return box + ": togli gli spazi, soltanto il numero, ad es. 1.5";
    case TypedProblem::kBeyondRange: return box + " va oltre i numeri calcolabili";
    case TypedProblem::kNone: break;
  }
  return {};
}

}  // namespace brevanto
