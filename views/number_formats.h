// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number formats of the check's figures as a person reads them, the same in the check
// window, the design sheet and the terminal report; each a named kind, and FigureText the
// one place that says what a kind prints. The digits come from the double's exact decimal
// value, rounded half away from zero; the caller's decimal separator, never a group
// separator, "−" (U+2212) as the minus sign, and kAbsent where a figure is absent or not
// finite. Machine-read files keep their own full-precision numbers.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/complex.h"
#include "entry/result_text.h"

namespace brevanto {

enum class NumberKind {
  kResult,     // Ω, V, A, W, nH, pF, mm: three significant digits, plain from 0.001 to
               // 1000000 ("46,4", "1670", "0,0123"), else "1,28E-05"
  kFixed2,     // two decimals, the dB figures: "55,31"
  kFixed4,     // four decimals, |Γ|: "0,0017"
  kVswr,       // three decimals, "> 1000" from 1000 up: "1,003"
  kImpedance,  // four significant digits on the larger part, both parts to the same
               // decimals: "4,082 − j2,390"
  kFrequency,  // MHz, with the decimals of its band (FrequencyStyle): "140,0"
  // The parts as built.
  kFixed1,   // one decimal, a single frequency: "2069,2"
  kWhole,    // a whole number, a Q: "339"
  kPercent,  // a fraction as per cent with two decimals: "96,43"
};

inline constexpr std::string_view kMinus = "−";  // U+2212

// How the frequencies of one band show: the fewest decimals, at least one, that tell its
// points apart; in the E form ("1,5E+07") when a point lies outside 0.001 to 1000000.
struct FrequencyStyle {
  int decimals = 1;
  bool exponent = false;
};

// The style that tells the (increasing) frequencies apart.
FrequencyStyle FrequencyStyleOf(std::span<const double> mhz);

// A figure as the check computes it: a number or a complex number, either may be absent.
using FigureValue = std::variant<std::optional<double>, std::optional<Complex>>;

// mhz matters only to kFrequency.
std::string FigureText(const FigureValue& value, NumberKind kind, std::string_view separator,
                       FrequencyStyle mhz = {});

// Three significant digits (kResult), or kAbsent.
std::string FigureText(const std::optional<double>& value, std::string_view separator);

// A fixed number of decimals; one of a billion or more in the E form; a value that rounds
// to zero shows no minus sign.
std::string FixedNumber(double value, int decimals, std::string_view separator);
std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator);

// A typed number as the person reads it back: the number the window reads from the text,
// with all its digits ("5.50" shows "5,5", "-118" "−118"); a text that does not hold one
// number shows as it is.
std::string TypedNumber(std::string_view text, std::string_view separator);

// Three significant digits, as kResult shows them.
std::string SignificantNumber(double value, std::string_view separator);

// So many significant digits, in the same plain or E form.
std::string SignificantNumber(double value, int significant, std::string_view separator);

}  // namespace brevanto
