// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a typed number may hold, and the number it holds. Locale-free: the decimal point
// is always ".", whatever the user's locale, and a ',' ends a number.
// Does not throw. Reads through copies of the text and of its digits, which take a heap
// block only when longer than a std::string holds inline (some 15 characters).
#include <optional>
#include <string_view>

namespace brevanto {

// True when every character is a decimal digit or one of ". e E - +" and the whole text
// is one number: an optional sign, digits with an optional "." (at least one digit before
// or after it), and an optional exponent (E or e, an optional sign, at least one digit).
// '1.2.3', '14-4', '1e' and '--' fail: ReadNumber would read a different number from the
// one typed. True for the empty text, which the missing check catches first.
bool CheckNumberText(std::string_view text);

// True when the text fails CheckNumberText only for its blanks (spaces, tabs, line feeds,
// before, after or inside the number): without them it is one whole number. Such a text
// gets its own message, "take the blanks out", not the one for a wrong character.
bool OnlyBlanksWrong(std::string_view text);

// The number at the start of the text, after every space, tab and line feed is dropped:
// an optional sign, digits with an optional "." (at least one digit), and an optional
// exponent (E, e, D or d, an optional sign, digits); or '&H' hex / '&O' octal digits as a
// signed 16-bit (up to 4 hex digits, octal up to 177777) or 32-bit integer. 0 when the
// text begins with no number. Nothing when the number lies beyond the range of a double;
// one too small to be told from 0 reads as 0.
std::optional<double> ReadNumber(std::string_view text);

}  // namespace brevanto
