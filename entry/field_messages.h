// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of every field's messages, keyed by field name (entry/field_names.h). A field's
// messages are the same in every command that checks it, and they also say which checks the field
// has: every checked field has the missing check; a field with a zero message has the zero check;
// one with a bad-characters message has the character check, and a blanks message for a text
// whose only fault is its blanks. Every command makes a field's checks
// in that order: missing, zero, character.
#include <string_view>

namespace brevanto {

struct FieldMessages {
  std::string_view missing;         // the text is empty
  std::string_view zero;            // the text reads as 0
  std::string_view bad_characters;  // a character is rejected, or the number is beyond a double
  std::string_view blanks;          // the text is one number but for its blanks (OnlyBlanksWrong)
};

// The messages of a checked field; all three empty for a field that is never checked.
const FieldMessages& MessagesFor(std::string_view control);

// Lpar (field::kLpar) has no field checks, but a text that is not one whole number, or whose
// number lies beyond the range of a double, cannot be used either; it is reported in the words
// of the other fields' bad-characters messages.
extern const std::string_view kLparRejectedMessage;
// Lpar's text is one number but for its blanks.
extern const std::string_view kLparBlanksMessage;

}  // namespace brevanto
