// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field's checks and the reading of its number, shared by the three commands.
#include <initializer_list>
#include <optional>
#include <string_view>

namespace brevanto {

class FormFields;

// The field's own checks (missing, then zero, then character, as it has them), without
// showing anything: the message of the first that fails, or nothing when all pass.
std::optional<std::string_view> FieldProblem(const FormFields& form, std::string_view control);

// FieldProblem, with its message shown as a message about the control; false when a check
// failed.
bool CheckField(FormFields& form, std::string_view control);

// CheckField for each control in order, stopping at the first failure.
bool CheckFields(FormFields& form, std::initializer_list<std::string_view> controls);

// The number of a field that has passed its character check: always in range.
double ReadCheckedNumber(const FormFields& form, std::string_view control);

// Lpar has no field checks: an empty text is 0. A text that is not one whole number (as
// CheckNumberText has it), or whose number lies beyond the range of a double, gives
// nothing.
std::optional<double> LparValue(const FormFields& form);

// Why LparValue gives nothing: kLparBlanksMessage when the text's only fault is its blanks,
// otherwise kLparRejectedMessage.
std::string_view LparRejection(const FormFields& form);

// LparValue, with LparRejection shown, about Lpar, when it gives nothing.
std::optional<double> ReadLpar(FormFields& form);

// Frequency 0 is a division by zero in every calculation: shows its message, gives false.
bool CheckFrequencyNotZero(FormFields& form, double f);

}  // namespace brevanto
