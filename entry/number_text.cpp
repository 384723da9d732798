// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/number_text.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace brevanto {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') out.push_back(c);
  }
  return out;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctalDigit(char c) {
  return (c >= '0' && c <= '7') ? c - '0' : -1;
}

double Signed16(std::uint64_t v) {
  return v >= 0x8000 ? double(std::int64_t(v) - 0x10000) : double(v);
}

double Signed32(std::uint64_t v) {
  return v >= 0x80000000u ? double(std::int64_t(v) - 0x100000000) : double(v);
}

// '&H' and '&O' integers, as the old BASIC-style entry took them. s starts with '&'.
std::optional<double> ReadRadixInteger(std::string_view s) {
  if (s.size() < 2) return 0.0;
  const char kind = s[1];
  const bool hex = kind == 'H' || kind == 'h';
  const bool octal = kind == 'O' || kind == 'o';
  if (!hex && !octal) return 0.0;
  const std::uint64_t radix = hex ? 16 : 8;
  std::size_t count = 0;
  std::uint64_t value = 0;
  for (std::size_t i = 2; i < s.size(); ++i) {
    const int d = hex ? HexDigit(s[i]) : OctalDigit(s[i]);
    if (d < 0) break;
    ++count;
    if (count <= 11) value = value * radix + std::uint64_t(d);
  }
  if (count == 0) return 0.0;
  if (hex) {
    if (count <= 4) return Signed16(value);
    if (count <= 8) return Signed32(value);
    return std::nullopt;
  }
  if (count <= 6 && value <= 0177777) return Signed16(value);
  if (count <= 11 && value <= 037777777777) return Signed32(value);
  return std::nullopt;
}

// Adds a decimal digit to an exponent, saturating far beyond any double's range so that
// an absurdly long exponent cannot overflow the integer.
std::int64_t PushExponentDigit(std::int64_t e, char c) {
  constexpr std::int64_t kSaturated = 1'000'000'000;
  return e >= kSaturated ? kSaturated : e * 10 + (c - '0');
}

std::optional<double> ReadDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::string digits;  // the mantissa's digits, without the point
  std::size_t whole_digits = 0;
  while (i < s.size() && IsDigit(s[i])) digits.push_back(s[i++]);
  whole_digits = digits.size();
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) digits.push_back(s[i++]);
  }
  if (digits.empty()) return 0.0;

  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_negative = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exponent = PushExponentDigit(exponent, s[j++]);
      if (exponent_negative) exponent = -exponent;
    }
  }

  const double signed_zero = negative ? -0.0 : 0.0;
  const std::size_t leading_zeros = digits.find_first_not_of('0');
  if (leading_zeros == std::string::npos) return signed_zero;

  // The value is 0.SIGNIFICANT × 10^scale, with SIGNIFICANT starting at its first
  // non-zero digit; so it lies in [10^(scale−1), 10^scale).
  const std::int64_t scale = exponent + std::int64_t(whole_digits) - std::int64_t(leading_zeros);
  if (scale - 1 > 308) return std::nullopt;
  if (scale < -324) return signed_zero;  // below half the smallest subnormal

  // No reserve: a typed number of up to a dozen digits fits the string's own buffer, and a
  // heap block for each reading would be most of its cost.
  std::string normal;
  if (negative) normal.push_back('-');
  normal += "0.";
  normal.append(digits, leading_zeros);
  normal.push_back('e');
  char exp_text[24];
  const auto [end, ec] = std::to_chars(exp_text, exp_text + sizeof exp_text, scale);
  (void)ec;
  normal.append(exp_text, end);

  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (scale > 0) return std::nullopt;
    return signed_zero;
  }
  return value;
}

// The number of digits from s[i] on; i moves past them.
std::size_t SkipDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i - start;
}

// The characters that pass the filter, standing as one number from the first to the last:
// an optional sign, digits with an optional point (a digit before or after it), and an
// optional exponent of E or e, an optional sign and at least one digit.
bool IsWholeNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = SkipDigits(s, i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits += SkipDigits(s, i);
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (SkipDigits(s, i) == 0) return false;
  }
  return i == s.size();
}

}  // namespace

bool CheckNumberText(std::string_view text) {
  // The form admits only digits, ". e E - +": it is the character filter as well.
  return text.empty() || IsWholeNumber(text);
}

bool OnlyBlanksWrong(std::string_view text) {
  if (CheckNumberText(text)) return false;
  const std::string s = WithoutBlanks(text);
  return !s.empty() && IsWholeNumber(s);
}

std::optional<double> ReadNumber(std::string_view text) {
  const std::string s = WithoutBlanks(text);
  if (!s.empty() && s[0] == '&') return ReadRadixInteger(s);
  return ReadDecimal(s);
}

}  // namespace brevanto
