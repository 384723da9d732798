// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/display_number.h"

#include <charconv>
#include <cmath>

#include "formats/shortest_number.h"

namespace brevanto::cli {

namespace {

std::string WithSeparator(std::string digits, std::string_view separator) {
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) digits.replace(point, 1, separator);
  return digits;
}

}  // namespace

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

std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator) {
  return value ? FixedNumber(*value, decimals, separator) : std::string(kAbsent);
}

std::string ShortNumber(double value, std::string_view separator) {
  if (!std::isfinite(value)) return std::string(kAbsent);
  return WithSeparator(formats::ShortestNumber(value), separator);
}

std::string FixedComplex(const std::optional<Complex>& value, int decimals,
                         std::string_view separator) {
  if (!value) return std::string(kAbsent);
  std::string imaginary = FixedNumber(value->im, decimals, separator);
  const bool negative = imaginary.front() == '-';
  if (negative) imaginary.erase(0, 1);
  return FixedNumber(value->re, decimals, separator) + (negative ? " - j" : " + j") + imaginary;
}

}  // namespace brevanto::cli
