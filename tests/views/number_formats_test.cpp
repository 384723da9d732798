// SPDX-License-Identifier: GPL-3.0-or-later
// The check's number formats: each kind's digits, its rounding (half away from zero on the
// double's exact value), its range limits and the minus sign, the band's frequencies told
// apart, and an input shown as the number read.
#include "views/number_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace brevanto {
namespace {

// A single table drives FigureText through a parameterized suite, so each row becomes a separately
// named test and a failure points at one figure. N and Z wrap plain numbers into the optional
// number or complex that a FigureValue holds. The later tests cover what the table keeps fixed:
// the separator, the style shared by a band's frequencies, and text typed into a box. Expected
// texts are exact to the character: a figure's sign is the typographic "−", while an exponent
// keeps the ASCII "-", as in 1,28E-05.
struct KindCase {
  const char* what;
  // Value and kind are chosen independently, so a row can pair a number with the impedance kind on
  // purpose and expect the dash.
  FigureValue value;
  NumberKind kind;
  const char* text;  // with "," as the separator
};

class Kinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(Kinds, PrintTheFigure) {
  EXPECT_EQ(FigureText(GetParam().value, GetParam().kind, ","), GetParam().text);
}

// Returns an optional because an absent figure is an empty optional of the same type; the rows for
// absence spell that out directly.
std::optional<double> N(double v) {
  return v;
}
std::optional<Complex> Z(double re, double im) {
  return Complex{re, im};
}
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, Kinds,
    ::testing::Values(
        // Three significant digits, plain from 0.001 to 1000000.
        KindCase{"typical", N(46.41), NumberKind::kResult, "46,4"},
        KindCase{"four digits plain", N(1669.6), NumberKind::kResult, "1670"},
        KindCase{"carry into a new decade", N(999.6), NumberKind::kResult, "1000"},
        KindCase{"small plain", N(0.0012345), NumberKind::kResult, "0,00123"},
        KindCase{"lowest plain", N(0.001), NumberKind::kResult, "0,00100"},
        KindCase{"below plain", N(0.0000128), NumberKind::kResult, "1,28E-05"},
        KindCase{"rounds up into plain", N(0.00099951), NumberKind::kResult, "0,00100"},
        KindCase{"highest plain", N(1000000), NumberKind::kResult, "1000000"},
        KindCase{"rounds down to the highest plain", N(1004000), NumberKind::kResult, "1000000"},
        KindCase{"above plain", N(1006000), NumberKind::kResult, "1,01E+06"},
        KindCase{"far above", N(2.5e123), NumberKind::kResult, "2,50E+123"},
        KindCase{"negative", N(-31.27), NumberKind::kResult, "−31,3"},
        KindCase{"zero", N(-0.0), NumberKind::kResult, "0"},
        // A true half goes away from zero (to_chars would give 0,125 → 0,12 at two).
        KindCase{"exact half", N(0.1255), NumberKind::kResult, "0,126"},
        KindCase{"exact half 2 decimals", N(0.125), NumberKind::kFixed2, "0,13"},
        KindCase{"negative half", N(-2.5), NumberKind::kFixed2, "−2,50"},
        KindCase{"just below a half", N(2.675), NumberKind::kFixed2, "2,67"},
        KindCase{"dB", N(55.30527144329159), NumberKind::kFixed2, "55,31"},
        KindCase{"dB zero", N(5.846269550617568e-6), NumberKind::kFixed2, "0,00"},
        KindCase{"negative rounds to zero", N(-0.004), NumberKind::kFixed2, "0,00"},
        KindCase{"a billion dB", N(1.5e9), NumberKind::kFixed2, "1,50E+09"},
        KindCase{"|Γ|", N(0.0017195), NumberKind::kFixed4, "0,0017"},
        KindCase{"VSWR", N(1.003445), NumberKind::kVswr, "1,003"},
        KindCase{"VSWR below 1000", N(999.9994), NumberKind::kVswr, "999,999"},
        KindCase{"VSWR 1000", N(1000), NumberKind::kVswr, "> 1000"},
        KindCase{"VSWR huge", N(1e300), NumberKind::kVswr, "> 1000"},
        // Four significant digits on the larger part, the smaller to the same decimals.
        KindCase{"Zload", Z(4.08249, -2.39049), NumberKind::kImpedance, "4,082 − j2,390"},
        KindCase{"Zt", Z(4.0902, 2.4019), NumberKind::kImpedance, "4,090 + j2,402"},
        KindCase{"larger imaginary", Z(0.5, -123.456), NumberKind::kImpedance, "0,5 − j123,5"},
        KindCase{"negative real", Z(-12.3456, 0.001), NumberKind::kImpedance, "−12,35 + j0,00"},
        KindCase{"tiny negative imaginary", Z(50, -0.001), NumberKind::kImpedance, "50,00 + j0,00"},
        KindCase{"thousands", Z(12345.6, 87.4), NumberKind::kImpedance, "12350 + j90"},
        KindCase{"huge", Z(1.23456e7, -5.6e5), NumberKind::kImpedance, "1,235E+07 − j5,600E+05"},
        KindCase{"zero impedance", Z(0, -0.0), NumberKind::kImpedance, "0,000 + j0,000"},
        // Never inf or nan.
        KindCase{"absent", std::optional<double>{}, NumberKind::kResult, "—"},
        KindCase{"infinite", N(kInf), NumberKind::kFixed2, "—"},
        KindCase{"not a number", N(kNan), NumberKind::kVswr, "—"},
        KindCase{"infinite impedance", Z(kInf, 1), NumberKind::kImpedance, "—"},
        KindCase{"absent impedance", std::optional<Complex>{}, NumberKind::kImpedance, "—"},
        KindCase{"wrong member", N(1), NumberKind::kImpedance, "—"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here and requires distinct names,
      // so two rows must differ by more than punctuation.
      std::string name = info.param.what;
      for (char& c : name) {
        // The cast matters for bytes of "Γ", which are negative where char is signed and would be
        // undefined input for isalnum.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(NumberFormats, SeparatorIsTheCallers) {
  EXPECT_EQ(FigureText(N(46.41), NumberKind::kResult, "."), "46.4");
  EXPECT_EQ(FigureText(Z(4.08249, -2.39049), NumberKind::kImpedance, "·"), "4·082 − j2·390");
  // This kind stays plain past the million where kResult turns to an exponent.
  EXPECT_EQ(FigureText(N(1234567), NumberKind::kFixed2, ","), "1234567,00");  // no groups
}

TEST(NumberFormats, FrequenciesOfABandAreToldApart) {
  struct Case {
    std::vector<double> mhz;
    // With an exponent, these are the decimals of the mantissa: 1.5e7 and 1.52e7 need two to
    // differ.
    int decimals;
    bool exponent;
    const char* first;  // the first point as shown
  };
  // Decimals grow from one until neighbours print differently, not until they print exactly:
  // 137.52 and 138.24 settle for one.
  const Case cases[] = {
      {{140, 142, 144, 146, 148}, 1, false, "140,0"},
      {{136.8, 137.52, 138.24, 138.96}, 1, false, "136,8"},
      {{143.99, 143.995, 144.0, 144.005}, 3, false, "143,990"},
      {{144.0, 144.04}, 2, false, "144,00"},  // both 144,0 at one decimal
      {{0.001, 0.0010001}, 7, false, "0,0010000"},
      {{1e-300, 5e306, 1e307}, 1, true, "1,0E-300"},
      {{1.5e7, 1.52e7}, 2, true, "1,50E+07"},
      {{144}, 1, false, "144,0"},
  };
  for (const Case& c : cases) {
    // The style comes from the whole band and is then passed for each point, since one frequency
    // alone cannot show how many decimals separate it from the next.
    const FrequencyStyle style = FrequencyStyleOf(c.mhz);
    SCOPED_TRACE(c.first);
    EXPECT_EQ(style.decimals, c.decimals);
    EXPECT_EQ(style.exponent, c.exponent);
    EXPECT_EQ(FigureText(N(c.mhz.front()), NumberKind::kFrequency, ",", style), c.first);
  }
}

TEST(NumberFormats, InputShowsTheNumberRead) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Digits are as few as the number needs, without padding: 5.50 gives 5,5 and 0.0001 gives 1E-04.
  // Text that yields no finite number, such as abc or the overflowing 1e999, comes back as typed.
  const Case cases[] = {
      {"5.5", "5,5"},       {"-118", "−118"}, {"5.50", "5,5"},     {"046", "46"},
      {"42.6E+00", "42,6"}, {"1e2", "100"},   {"0.0001", "1E-04"}, {"1.25e7", "1,25E+07"},
      {"-0", "0"},          {"", ""},         {"abc", "abc"},      {"1e999", "1e999"},
      {"0.1", "0,1"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedNumber(c.typed, ","), c.shown) << c.typed;
}

}  // namespace
}  // namespace brevanto
