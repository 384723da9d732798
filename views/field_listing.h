// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every input and result text of the window with its name (as the window's name label
// says it) and unit, as a person would copy them off the screen: the inputs of the
// selected model, then the results.
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_fields.h"
#include "commands/result_records.h"
#include "views/figure_line.h"

namespace brevanto {

// What follows a result that no longer belongs to the texts shown, after its unit.
inline constexpr std::string_view kStaleMark = " (da ricalcolare)";
// What an empty field reads as in a listing.
inline constexpr std::string_view kEmptyFieldText = "(vuoto)";

// "parallelo" or "serie".
std::string_view ModelName(TransistorModel model);

// f, the transistor's values of the selected model, Ro, Lpar, RFC, L and Po.
std::vector<FigureLine> InputLines(const FormFields& form);

// The name a listing gives an input box or a result label ("f", "RFC", "Vce picco"), or
// the control's own name for any other control.
std::string_view FieldName(std::string_view control);

// C1, C2, Req, Xeq, R, X, Vce picco and Ic picco; a result that shows a text its record
// does not account for (ResultBelongsToShownTexts) is marked stale.
std::vector<FigureLine> ResultLines(const FormFields& form, const ResultRecords& records);

// "Modello del transistor: parallelo", then one "name = text unit" line a field, inputs
// first; an empty field reads "name = (vuoto)", a stale result ends with kStaleMark.
// Every line ends with "\n".
std::string FieldsAsText(const FormFields& form, const ResultRecords& records);

}  // namespace brevanto
