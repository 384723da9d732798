// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/number_formats.h"

#include <charconv>
#include <cmath>

namespace brevanto {

namespace {

std::string ComplexResult(const std::optional<Complex>& z, std::string_view separator) {
  if (!z) return std::string(kAbsent);
  std::string text = FormatResult(z->re, separator);
  text += z->im < 0 ? " − j" : " + j";
  text += FormatResult(std::fabs(z->im), separator);
  return text;
}

std::string FixedComplex(const std::optional<Complex>& value, int decimals,
                         std::string_view separator) {
  if (!value) return std::string(kAbsent);
  std::string imaginary = FixedNumber(value->im, decimals, separator);
  const bool negative = imaginary.front() == '-';
  if (negative) imaginary.erase(0, 1);
  return FixedNumber(value->re, decimals, separator) + (negative ? " - j" : " + j") + imaginary;
}

template <class T>
const std::optional<T>& As(const FigureValue& value) {
  static const std::optional<T> none;
  const std::optional<T>* held = std::get_if<std::optional<T>>(&value);
  return held != nullptr ? *held : none;
}

std::string Significant(const std::optional<double>& value, std::string_view separator) {
  return value ? SignificantNumber(*value, separator) : std::string(kAbsent);
}

std::string Percent(const std::optional<double>& fraction, std::string_view separator) {
  if (!fraction) return std::string(kAbsent);
  const double percent = *fraction * 100;
  return FixedNumber(percent, 2, separator);
}

}  // namespace

std::string FigureText(const FigureValue& value, NumberKind kind, std::string_view separator) {
  switch (kind) {
    case NumberKind::kResult: return FigureText(As<double>(value), separator);
    case NumberKind::kComplexResult: return ComplexResult(As<Complex>(value), separator);
    case NumberKind::kFixed2: return FixedNumber(As<double>(value), 2, separator);
    case NumberKind::kFixed3: return FixedNumber(As<double>(value), 3, separator);
    case NumberKind::kFixed4: return FixedNumber(As<double>(value), 4, separator);
    case NumberKind::kComplexFixed3: return FixedComplex(As<Complex>(value), 3, separator);
    case NumberKind::kSignificant3: return Significant(As<double>(value), separator);
    case NumberKind::kFixed1: return FixedNumber(As<double>(value), 1, separator);
    case NumberKind::kWhole: return FixedNumber(As<double>(value), 0, separator);
    case NumberKind::kPercent: return Percent(As<double>(value), separator);
  }
  return std::string(kAbsent);
}

std::string FigureText(const std::optional<double>& value, std::string_view separator) {
  if (!value || !std::isfinite(*value)) return std::string(kAbsent);
  return FormatResult(*value, separator);
}

std::string WithSeparator(std::string digits, std::string_view separator) {
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) digits.replace(point, 1, separator);
  return digits;
}

std::string FixedNumber(double value, int decimals, std::string_view separator) {
  if (!std::isfinite(value)) return std::string(kAbsent);
  // Beyond a billion the digits before the point would swamp a table: "1.000e+12".
  const std::chars_format format =
      std::fabs(value) < 1e9 ? std::chars_format::fixed : std::chars_format::scientific;
  char buffer[64];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, format, decimals);
  std::string digits(buffer, result.ptr);
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos) {
    digits.erase(0, 1);
  }
  return WithSeparator(std::move(digits), separator);
}

std::string SignificantNumber(double value, std::string_view separator) {
  if (!std::isfinite(value)) return std::string(kAbsent);
  // The three digits and the exponent as the exact decimal form rounds them: "2.14e-01".
  char buffer[32];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
  const std::string scientific(buffer, result.ptr);
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  // from_chars takes no "+".
  const std::size_t digits_from = scientific[e + 1] == '+' ? e + 2 : e + 1;
  std::from_chars(scientific.data() + digits_from, scientific.data() + scientific.size(), exponent);
  if (value == 0) exponent = 0;
  if (exponent < -3 || exponent >= 6) {
    // "1.28E-05", the exponent with at least two digits.
    std::string text = scientific.substr(0, e) + "E";
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return WithSeparator(std::move(text), separator);
  }
  // The same three digits, plain: "1670", "52.3", "0.00214".
  const bool negative = scientific.front() == '-' && value != 0;
  const std::size_t first = scientific.front() == '-' ? 1 : 0;
  const std::string digits = scientific.substr(first, 1) + scientific.substr(first + 2, 2);
  std::string text = negative ? "-" : "";
  if (exponent >= 2) {
    text += digits + std::string(static_cast<std::size_t>(exponent - 2), '0');
  } else if (exponent >= 0) {
    const std::size_t units = static_cast<std::size_t>(exponent) + 1;
    text += digits.substr(0, units) + "." + digits.substr(units);
  } else {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return WithSeparator(std::move(text), separator);
}

std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator) {
  return value ? FixedNumber(*value, decimals, separator) : std::string(kAbsent);
}

}  // namespace brevanto
