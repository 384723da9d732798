// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/number_formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "entry/number_text.h"

namespace brevanto {

namespace {

// The decimal digits of a finite magnitude greater than 0: d1.d2d3… × 10^exponent, cut
// (never rounded) after `precision` digits. A double's exact decimal form has at most 767
// significant digits, so the default keeps all of them.
struct Exact {
  std::string digits;
  int exponent = 0;
};

// The 766 decimals asked of to_chars, with the digit before the point, make the 767 digits, and
// with the exponent they fit in 800 characters. The magnitude must be finite and not negative:
// "inf" has no 'e' to cut at, and a minus sign would be taken for the first digit.
Exact ExactDecimal(double magnitude, std::size_t precision = 767) {
  char buffer[800];
  const std::to_chars_result printed =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 766);
  const std::string_view text(buffer, static_cast<std::size_t>(printed.ptr - buffer));
  const std::size_t e = text.find('e');
  Exact exact;
  exact.digits.push_back(text[0]);
  // Skips the point at index 1. With precision 40 this takes 39 digits, which with text[0] make
  // 40.
  exact.digits.append(text.substr(2, std::min(e, precision + 1) - 2));
  const char* from = buffer + e + 1;
  // from_chars accepts a leading minus but not a plus, so the plus of "e+02" is stepped over;
  // otherwise the exponent would stay 0.
  if (*from == '+') ++from;
  std::from_chars(from, printed.ptr, exact.exponent);
  return exact;
}

// A magnitude rounded to a whole number of units of 10^place: digits × 10^place, digits
// without leading zeros, "0" for zero.
struct Rounded {
  std::string digits = "0";
  int place = 0;
};

// Works because RoundAt strips leading zeros: a rounded zero is exactly "0", not "00".
bool IsZero(const Rounded& r) {
  return r.digits == "0";
}

// The power of ten of the leading digit.
int Lead(const Rounded& r) {
  return r.place + static_cast<int>(r.digits.size()) - 1;
}

// Half away from zero: the magnitude goes up when the first digit dropped is 5 or more.
Rounded RoundAt(const Exact& exact, int place) {
  // How many digits stand at or above 10^place: 46.41 at place -1 has exponent 1, so 3 digits are
  // kept, "464".
  const long keep = static_cast<long>(exact.exponent) - place + 1;
  if (keep <= 0) {
    // With keep 0 the leading digit is the first one dropped: 0.7 at place 0 gives 1 and 0.4 gives
    // 0. With keep below 0 the value is under a tenth of the unit and cannot round up.
    const bool up = keep == 0 && exact.digits[0] >= '5';
    return {up ? "1" : "0", place};
  }
  const std::size_t size = static_cast<std::size_t>(keep);
  std::string kept = exact.digits.substr(0, size);
  // Pads with zeros when the place lies below the last digit held, so that the digits still count
  // units of 10^place.
  kept.resize(size, '0');
  if (size < exact.digits.size() && exact.digits[size] >= '5') {
    // The carry turns trailing nines into zeros and raises the digit before them. When all are
    // nines a new 1 goes in front: 9.96 at place -1 goes from "99" to "100", which is 10.0.
    std::size_t at = kept.size();
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[at - 1];
    }
  }
  const std::size_t first = kept.find_first_not_of('0');
  return {first == std::string::npos ? "0" : kept.substr(first), place};
}

Rounded RoundAt(double magnitude, int place) {
  if (magnitude == 0) return {"0", place};
  return RoundAt(ExactDecimal(magnitude), place);
}

// Exactly `significant` digits (a carry, as 999.6 to 1000, moves the place up).
Rounded RoundSignificant(double magnitude, int significant) {
  if (magnitude == 0) return {"0", 0};
  const Exact exact = ExactDecimal(magnitude);
  Rounded r = RoundAt(exact, exact.exponent - (significant - 1));
  // The extra digit can only come from a carry through nines, so it is a zero and dropping it
  // loses nothing: 999.6 to three digits goes from "1000" at place 0 to "100" at place 1.
  if (r.digits.size() > static_cast<std::size_t>(significant)) {
    r.digits.pop_back();
    ++r.place;
  }
  return r;
}

// From 0.001 to 1000000 as the rounded value shows it.
bool InPlainRange(const Rounded& r) {
  if (IsZero(r)) return true;
  const int lead = Lead(r);
  // A lead of 6 is plain only for exactly 1 followed by zeros. 999999.7 to three digits rounds to
  // 1000000 and stays plain, while 1234567 becomes "1,23E+06".
  return lead >= -3 &&
         (lead < 6 || (lead == 6 && r.digits.find_first_not_of('0', 1) == std::string::npos &&
                       r.digits[0] == '1'));
}

std::string PlainText(const Rounded& r, std::string_view separator) {
  std::string digits = r.digits;
  if (r.place >= 0) {
    // "167" at place 1 becomes "1670"; a zero gets no padding, or it would read "00".
    if (!IsZero(r)) digits.append(static_cast<std::size_t>(r.place), '0');
    return digits;
  }
  const std::size_t decimals = static_cast<std::size_t>(-r.place);
  // Leaves at least one digit before the separator: "5" at place -2 is padded to "005" and prints
  // "0,05".
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::size_t whole = digits.size() - decimals;
  return digits.substr(0, whole) + std::string(separator) + digits.substr(whole);
}

// "1,28E-05": every digit, the first before the separator.
std::string ExponentText(const Rounded& r, std::string_view separator) {
  if (IsZero(r)) return "0";
  std::string text(1, r.digits[0]);
  if (r.digits.size() > 1) text.append(separator).append(r.digits.substr(1));
  // The exponent comes from the rounded value, so a carry is already in it: "128" at place -7 has
  // lead -5 and prints "1,28E-05".
  const int exponent = Lead(r);
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text.push_back('0');
  return text + std::to_string(magnitude);
}

// Takes the rounded value as well as the text, because a negative number that rounds to zero must
// lose its sign: -0.001 at two decimals is "0,00".
std::string WithSign(bool negative, const Rounded& r, std::string text) {
  return negative && !IsZero(r) ? std::string(kMinus) + text : text;
}

std::string Significant(double value, int significant, std::string_view separator) {
  const Rounded r = RoundSignificant(std::fabs(value), significant);
  return WithSign(value < 0, r,
                  InPlainRange(r) ? PlainText(r, separator) : ExponentText(r, separator));
}

std::string Impedance(const Complex& z, std::string_view separator) {
  const double larger = std::fmax(std::fabs(z.re), std::fabs(z.im));
  const Rounded lead = RoundSignificant(larger, 4);
  // The larger part alone chooses the form, so the two parts are never printed one plain and one
  // in E form. In the E form each part keeps its own four digits.
  const bool plain = InPlainRange(lead);
  // Both parts to the digit of the larger part's fourth significant digit.
  const int place = larger == 0 ? -3 : lead.place;
  const auto part = [&](double value) {
    const Rounded r =
        plain ? RoundAt(std::fabs(value), place) : RoundSignificant(std::fabs(value), 4);
    return std::pair(r, plain ? PlainText(r, separator) : ExponentText(r, separator));
  };
  const auto [re, re_text] = part(z.re);
  const auto [im, im_text] = part(z.im);
  // The imaginary part's sign goes into the joining text, and one that rounds to zero joins with a
  // plus.
  return WithSign(z.re < 0, re, re_text) + (z.im < 0 && !IsZero(im) ? " − j" : " + j") + im_text;
}

std::string Vswr(double value, std::string_view separator) {
  if (value >= 1000) return "> 1000";
  return FixedNumber(value, 3, separator);
}

std::string Frequency(double mhz, FrequencyStyle style, std::string_view separator) {
  // In the E form the decimals count the digits after the first one, hence one more significant
  // digit.
  if (style.exponent) return Significant(mhz, style.decimals + 1, separator);
  return FixedNumber(mhz, style.decimals, separator);
}

// Returns a reference into the variant, valid as long as the value is. The static empty optional
// stands in when the variant holds the other type, so a kind that does not fit its figure prints
// kAbsent.
template <class T>
const std::optional<T>& As(const FigureValue& value) {
  static const std::optional<T> none;
  const std::optional<T>* held = std::get_if<std::optional<T>>(&value);
  return held != nullptr ? *held : none;
}

template <class Print>
std::string Finite(const std::optional<double>& value, Print print) {
  if (!value || !std::isfinite(*value)) return std::string(kAbsent);
  return print(*value);
}

// An infinite or NaN fraction passes through here and becomes kAbsent in FixedNumber.
std::string Percent(const std::optional<double>& fraction, std::string_view separator) {
  if (!fraction) return std::string(kAbsent);
  const double percent = *fraction * 100;
  return FixedNumber(percent, 2, separator);
}

}  // namespace

// Tries one decimal, then two and so on, until neighbours round differently: 144 and 144.02 both
// give 144.0 at one decimal, so the band gets two. An empty band or a single point gets one.
FrequencyStyle FrequencyStyleOf(std::span<const double> mhz) {
  bool exponent = false;
  for (const double f : mhz) {
    if (!std::isfinite(f)) continue;
    const double magnitude = std::fabs(f);
    if (magnitude != 0 && (magnitude < 0.001 || magnitude > 1e6)) exponent = true;
  }
  // Enough digits for every rounding tried below: at most 17 significant in the E form, and
  // 20 decimals on a value of at least 0.001.
  std::vector<Exact> exact;
  // The exact digits are worked out once, since the loop may round each point up to 19 times.
  exact.reserve(mhz.size());
  for (const double f : mhz) {
    exact.push_back(std::isfinite(f) && f != 0 ? ExactDecimal(std::fabs(f), 40) : Exact{"0", 0});
  }
  const int most = exponent ? 16 : 20;
  for (int decimals = 1; decimals < most; ++decimals) {
    bool apart = true;
    // Comparing neighbours is enough only because the frequencies increase: rounding keeps their
    // order, so equal results stand side by side.
    for (std::size_t i = 1; i < exact.size() && apart; ++i) {
      const auto at = [&](const Exact& e) {
        const int place = exponent ? e.exponent - decimals : -decimals;
        const Rounded r = RoundAt(e, place);
        return std::pair(r.digits, Lead(r));
      };
      // Equal frequencies can never be told apart, so they do not push the decimals up.
      apart = at(exact[i - 1]) != at(exact[i]) || mhz[i - 1] == mhz[i];
    }
    if (apart) return {decimals, exponent};
  }
  return {most, exponent};
}

std::string FigureText(const FigureValue& value, NumberKind kind, std::string_view separator,
                       FrequencyStyle mhz) {
  switch (kind) {
    case NumberKind::kResult: return FigureText(As<double>(value), separator);
    case NumberKind::kFixed2: return FixedNumber(As<double>(value), 2, separator);
    case NumberKind::kFixed4: return FixedNumber(As<double>(value), 4, separator);
    case NumberKind::kVswr:
      return Finite(As<double>(value), [&](double v) { return Vswr(v, separator); });
    case NumberKind::kFrequency:
      return Finite(As<double>(value), [&](double v) { return Frequency(v, mhz, separator); });
    case NumberKind::kImpedance: {
      const std::optional<Complex>& z = As<Complex>(value);
      // One part that is not finite makes the whole impedance absent.
      if (!z || !std::isfinite(z->re) || !std::isfinite(z->im)) return std::string(kAbsent);
      return Impedance(*z, separator);
    }
    case NumberKind::kFixed1: return FixedNumber(As<double>(value), 1, separator);
    case NumberKind::kWhole: return FixedNumber(As<double>(value), 0, separator);
    case NumberKind::kPercent: return Percent(As<double>(value), separator);
  }
  return std::string(kAbsent);
}

std::string FigureText(const std::optional<double>& value, std::string_view separator) {
  return Finite(value, [&](double v) { return Significant(v, 3, separator); });
}

std::string FixedNumber(double value, int decimals, std::string_view separator) {
  // Must come before the rounding, which cannot take an infinity or NaN.
  if (!std::isfinite(value)) return std::string(kAbsent);
  // Beyond a billion the digits before the separator would swamp a table.
  if (std::fabs(value) >= 1e9) return Significant(value, 3, separator);
  const Rounded r = RoundAt(std::fabs(value), -decimals);
  return WithSign(value < 0, r, PlainText(r, separator));
}

std::string SignificantNumber(double value, std::string_view separator) {
  return FigureText(std::optional(value), separator);
}

std::string SignificantNumber(double value, int significant, std::string_view separator) {
  return Finite(std::optional(value),
                [&](double v) { return Significant(v, significant, separator); });
}

std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator) {
  return value ? FixedNumber(*value, decimals, separator) : std::string(kAbsent);
}

std::string TypedNumber(std::string_view text, std::string_view separator) {
  if (text.empty() || !CheckNumberText(text)) return std::string(text);
  const std::optional<double> value = ReadNumber(text);
  if (!value || !std::isfinite(*value)) return std::string(text);
  // Covers "0,00" and a negative zero alike, and keeps zero away from the digit handling below.
  if (*value == 0) return "0";
  // The shortest digits that read back to the same double: the number read, all its digits.
  char buffer[40];
  const std::to_chars_result printed = std::to_chars(
      buffer, buffer + sizeof buffer, std::fabs(*value), std::chars_format::scientific);
  const std::string_view shortest(buffer, static_cast<std::size_t>(printed.ptr - buffer));
  const std::size_t e = shortest.find('e');
  Rounded r;
  r.digits = shortest.substr(0, 1);
  // A single digit prints without a point, as "5e+00", so 'e' is at index 1 and there is nothing
  // more to take.
  if (e > 1) r.digits.append(shortest.substr(2, e - 2));
  int exponent = 0;
  const char* from = buffer + e + 1;
  if (*from == '+') ++from;
  std::from_chars(from, printed.ptr, exponent);
  // The place of the last digit: 5.5 gives "55" with exponent 0, so place -1; 1500 gives "15" with
  // exponent 3, so place 2, and PlainText puts the zeros back.
  r.place = exponent - static_cast<int>(r.digits.size()) + 1;
  return WithSign(*value < 0, r,
                  InPlainRange(r) ? PlainText(r, separator) : ExponentText(r, separator));
}

}  // namespace brevanto
