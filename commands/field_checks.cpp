// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/field_checks.h"

#include "commands/command_messages.h"
#include "commands/form_fields.h"
#include "entry/field_messages.h"
#include "entry/field_names.h"
#include "entry/number_text.h"

namespace brevanto {

// Returns the first problem found, in the order missing, zero, bad characters. An empty zero or
// bad_characters message in the field's entry switches that check off; the check for an empty text
// always runs.
std::optional<std::string_view> FieldProblem(const FormFields& form, std::string_view control) {
  const std::string text = form.Text(control);
  const FieldMessages& messages = MessagesFor(control);
  if (text.empty()) return messages.missing;
  // Read once for both checks: the reading is most of what a check costs.
  const std::optional<double> value = ReadNumber(text);
  // A number beyond the range of a double is not 0: it is caught by the character check.
  if (!messages.zero.empty() && value && *value == 0) return messages.zero;
  if (!messages.bad_characters.empty() && (!CheckNumberText(text) || !value)) {
    return OnlyBlanksWrong(text) ? messages.blanks : messages.bad_characters;
  }
  return std::nullopt;
}

bool CheckField(FormFields& form, std::string_view control) {
  const std::optional<std::string_view> problem = FieldProblem(form, control);
  if (problem) form.ShowFieldMessage(control, *problem);
  return !problem;
}

bool CheckFields(FormFields& form, std::initializer_list<std::string_view> controls) {
  // Stops at the first field that fails, so one message appears at a time and the order of the
  // list decides which.
  for (std::string_view control : controls) {
    if (!CheckField(form, control)) return false;
  }
  return true;
}

// A text that cannot be read gives 0, just like a typed 0, so the caller has to check the field
// beforehand.
double ReadCheckedNumber(const FormFields& form, std::string_view control) {
  return ReadNumber(form.Text(control)).value_or(0);
}

// A 0 is returned as a value here; only a text that fails the character check or cannot be read
// gives nothing.
std::optional<double> LparValue(const FormFields& form) {
  const std::string text = form.Text(field::kLpar);
  if (!CheckNumberText(text)) return std::nullopt;
  return ReadNumber(text);
}

// Picks the wording only: it presumes LparValue has already returned nothing for the same text.
std::string_view LparRejection(const FormFields& form) {
  return OnlyBlanksWrong(form.Text(field::kLpar)) ? kLparBlanksMessage : kLparRejectedMessage;
}

// When this returns nothing the message has already been shown, so the caller just stops.
std::optional<double> ReadLpar(FormFields& form) {
  const std::optional<double> lpar = LparValue(form);
  if (!lpar) form.ShowFieldMessage(field::kLpar, LparRejection(form));
  return lpar;
}

bool CheckFrequencyNotZero(FormFields& form, double f) {
  // The comparison is exact: -0 is refused as well, while a tiny value such as 1e-300 passes.
  if (f != 0) return true;
  form.ShowMessage(message::kZeroFrequency);
  return false;
}

}  // namespace brevanto
