// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every input and result text of the window with its name (as the window's name label
// says it) and unit, as a person would copy them off the screen: the inputs of the
// selected model, then the results.
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_fields.h"
#include "views/figure_line.h"

namespace brevanto {

// "parallelo" or "serie".
std::string_view ModelName(TransistorModel model);

// f, the transistor's values of the selected model, Ro, Lpar, RFC, L and Po.
std::vector<FigureLine> InputLines(const FormFields& form);

// C1, C2, Req, Xeq, R, X, Vce picco and Ic picco.
std::vector<FigureLine> ResultLines(const FormFields& form);

// "Modello del transistor: parallelo", then one "name = text unit" line a field, inputs
// first; an empty field reads "name = (vuoto)". Every line ends with "\n".
std::string FieldsAsText(const FormFields& form);

}  // namespace brevanto
