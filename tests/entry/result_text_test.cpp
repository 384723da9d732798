// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/result_text.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "entry/number_text.h"

namespace brevanto {
namespace {

// Pins the text form of a result: two digits, the separator, one digit and a signed exponent, so
// 456 reads 45.6E+01. A table of values and texts drives the main formatting test, and a separate
// one swaps the separator. The remaining tests turn a localised text back to a point and parse it,
// which ties what is displayed to what can be entered.
struct FormatCase {
  // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  double value;
  const char* text;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, ThreeSignificantDigits) {
  EXPECT_EQ(FormatResult(GetParam().value, "."), GetParam().text);
}

// With two whole digits the exponent is one less than in scientific form, and can pass double's
// own range: 4.94e-324 reads 49.4E-325.
INSTANTIATE_TEST_SUITE_P(
    Cases, Formatting,
    ::testing::Values(
        FormatCase{"zero", 0, "00.0E+00"}, FormatCase{"negative_zero", -0.0, "00.0E+00"},
        FormatCase{"hundreds", 456, "45.6E+01"}, FormatCase{"units", 5, "50.0E-01"},
        FormatCase{"thousandth", 0.001, "10.0E-04"}, FormatCase{"negative", -0.5, "-50.0E-02"},
        FormatCase{"tens", 42.6, "42.6E+00"}, FormatCase{"ten", 10, "10.0E+00"},
        FormatCase{"one", 1, "10.0E-01"},
        // A half rounds away from zero.
        FormatCase{"half_up", 12.25, "12.3E+00"}, FormatCase{"half_negative", -12.25, "-12.3E+00"},
        // 0.1235 is stored a little below its decimal; its 15-digit form is the half.
        FormatCase{"decimal_half", 0.1235, "12.4E-02"},
        FormatCase{"below_half", 12.2499, "12.2E+00"},
        // A mantissa that rounds to 100.0 moves to the next decade.
        FormatCase{"carry", 99.96, "10.0E+01"}, FormatCase{"no_carry", 99.94, "99.9E+00"},
        FormatCase{"exponent_99", 1e100, "10.0E+99"},
        FormatCase{"exponent_100", 1e101, "10.0E+100"},
        FormatCase{"exponent_minus_100", 1.5e-99, "15.0E-100"},
        FormatCase{"exponent_minus_101", 1e-100, "10.0E-101"},
        FormatCase{"smallest_subnormal", 4.9406564584124654e-324, "49.4E-325"},
        FormatCase{"largest_double", DBL_MAX, "18.0E+307"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Formatting, UsesTheGivenSeparator) {
  EXPECT_EQ(FormatResult(1230, ","), "12,3E+02");
  EXPECT_EQ(FormatResult(-0.5, ","), "-50,0E-02");
  EXPECT_EQ(FormatResult(0, ","), "00,0E+00");
  // The literal is split because the hex escape would otherwise take in the 6 and the E after it.
  EXPECT_EQ(FormatResult(42.6, "\xD9\xAB"),
            "42\xD9\xAB"
            "6E+00");  // Arabic decimal separator
}

TEST(ForcePoint, ReplacesOneCharacter) {
  EXPECT_EQ(ForcePoint("12,3E+02", 3), "12.3E+02");
  EXPECT_EQ(ForcePoint("12.3E+02", 3), "12.3E+02");
  EXPECT_EQ(ForcePoint("-50,0E-02", 4), "-50.0E-02");
  // The position counts characters: the separator is two bytes long, yet 3 still means just past
  // it.
  EXPECT_EQ(ForcePoint("42\xD9\xAB"
                       "6E+00",
                       3),
            "42.6E+00");
}

// A pointed text is what the next command reads back, so it must read as the value shown.
TEST(PointedResult, ReadsBackAsTheValueShown) {
  for (double value : {42.6, -42.6, 1230.0, -0.0123, 0.0, 31.72, -47.94, 1e-300, -7e300}) {
    for (const char* separator : {".", ",", "\xD9\xAB"}) {
      const std::string text = PointedResult(value, separator);
      const std::optional<double> back = ReadNumber(text);
      ASSERT_TRUE(back) << text;
      EXPECT_TRUE(CheckNumberText(text)) << text;
      // Texts are compared, not doubles: 31.72 is shown as 31.7E+00 and reads back as 31.7.
      EXPECT_EQ(FormatResult(*back, "."), text) << text;
    }
  }
  EXPECT_EQ(PointedResult(-42.6, ","), "-42.6E+00");
  EXPECT_EQ(PointedResult(-0.0, ","), "00.0E+00");
}

}  // namespace
}  // namespace brevanto
