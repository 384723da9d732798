// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number formats of the check's figures as a person reads them, each a named kind;
// FigureText is the one place that says what a kind prints. Every text uses the caller's
// decimal separator and shows kAbsent where the figure is absent or not finite.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/complex.h"
#include "entry/result_text.h"

namespace brevanto {

enum class NumberKind {
  kResult,         // three significant digits, as the window's results: "10.5E+00"
  kComplexResult,  // "40.8E-01 + j23.9E-01": the imaginary part's sign before the j
  kFixed2,         // two decimals: "19.85"
  kFixed3,         // three decimals: "1.412"
  kFixed4,         // four decimals: "0.0041"
  kComplexFixed3,  // "4.082 - j2.390"
  // The parts as built.
  kSignificant3,  // three significant digits, plain from 0.001 to 1000000: "0.214", "52.3"
  kFixed1,        // one decimal, a single frequency: "2069.2"
  kWhole,         // a whole number, a Q: "339"
  kPercent,       // a fraction as per cent with two decimals: "96.43"
};

// A figure as the check computes it: a number or a complex number, either may be absent.
using FigureValue = std::variant<std::optional<double>, std::optional<Complex>>;

std::string FigureText(const FigureValue& value, NumberKind kind, std::string_view separator);

// Three significant digits, or kAbsent.
std::string FigureText(const std::optional<double>& value, std::string_view separator);

// A value that rounds to zero shows no minus sign; one of a billion or more shows an
// exponent; one that is not finite shows the dash.
std::string FixedNumber(double value, int decimals, std::string_view separator);
std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator);

// Three significant digits; outside 0.001 to 1000000 the exponent form "1.28E-05". Rounded
// to nearest from the exact binary value.
std::string SignificantNumber(double value, std::string_view separator);

// The point of a machine-read number ("136.8") as the separator.
std::string WithSeparator(std::string digits, std::string_view separator);

}  // namespace brevanto
