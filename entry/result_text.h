// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result texts: three significant digits in the pattern "00.0E+00", that is two mantissa
// digits, the decimal separator, one digit, "E", the exponent's sign and two or three
// digits. The separator is a parameter: the caller passes the user's locale's. A text
// that another command reads back must carry "." instead, since numbers are always
// read with a point.
#include <string>
#include <string_view>

namespace brevanto {

// The text shown where a figure of the design check does not exist (a lossless match's
// infinite return loss, a VSWR at total reflection): never inf or nan.
inline constexpr std::string_view kAbsent = "—";

// value must be finite. A half is rounded away from zero, judged on the value's
// 15-significant-digit decimal form, as a person reading the number would round it.
std::string FormatResult(double value, std::string_view separator);

// The text with the character at position (counted from 1) replaced by ".".
std::string ForcePoint(std::string_view text, int position);

// FormatResult with the point forced where the separator stands: position 3, or 4 after
// the minus sign of a negative value. What ReadNumber reads back is the value shown.
std::string PointedResult(double value, std::string_view separator);

}  // namespace brevanto
