// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/result_text.h"

#include <charconv>
#include <cmath>

namespace brevanto {

namespace {

// The start of the UTF-8 character at the given position (from 1), or npos.
std::size_t CharacterStart(std::string_view text, int position) {
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!continuation && ++seen == position) return i;
  }
  return std::string_view::npos;
}

std::size_t CharacterLength(std::string_view text, std::size_t start) {
  std::size_t end = start + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - start;
}

}  // namespace

std::string FormatResult(double value, std::string_view separator) {
  std::string text;
  if (value == 0) {  // either sign
    text = "00";
    text += separator;
    text += "0E+00";
    return text;
  }
  if (value < 0) text.push_back('-');

  // d.dddddddddddddde±x: the 15 significant digits of the magnitude.
  char decimal[40];
  const auto printed = std::to_chars(decimal, decimal + sizeof decimal, std::fabs(value),
                                     std::chars_format::scientific, 14);
  int exponent = 0;
  const char* exp_start = decimal + 17;  // the exponent's sign, after "d.", 14 digits, 'e'
  if (*exp_start == '+') ++exp_start;
  std::from_chars(exp_start, printed.ptr, exponent);

  int mantissa = (decimal[0] - '0') * 100 + (decimal[2] - '0') * 10 + (decimal[3] - '0');
  if (decimal[4] >= '5') ++mantissa;
  if (mantissa == 1000) {  // 99.95 and above carry into the next decade
    mantissa = 100;
    ++exponent;
  }
  const int n = exponent - 1;  // the mantissa shown is dd.d, ten times d.dd

  text.push_back(char('0' + mantissa / 100));
  text.push_back(char('0' + mantissa / 10 % 10));
  text += separator;
  text.push_back(char('0' + mantissa % 10));
  text.push_back('E');
  text.push_back(n < 0 ? '-' : '+');
  const int magnitude = n < 0 ? -n : n;
  if (magnitude < 10) text.push_back('0');
  char digits[8];
  const auto written = std::to_chars(digits, digits + sizeof digits, magnitude);
  text.append(digits, written.ptr);
  return text;
}

std::string ForcePoint(std::string_view text, int position) {
  std::string out(text);
  const std::size_t start = CharacterStart(text, position);
  if (start == std::string_view::npos) return out;
  out.replace(start, CharacterLength(text, start), ".");
  return out;
}

std::string PointedResult(double value, std::string_view separator) {
  return ForcePoint(FormatResult(value, separator), value < 0 ? 4 : 3);
}

}  // namespace brevanto
