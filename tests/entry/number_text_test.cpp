// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace brevanto {
namespace {

// Tests three functions that judge or read a typed number. CheckNumberText says whether the text
// is one whole number, OnlyBlanksWrong whether dropping the blanks would make it one, and
// ReadNumber takes the number it finds at the start. The first is strict and the last lenient:
// "1,5" is refused by the check but read as 1, so a caller that must not lose part of a text has
// to check it before reading. ReadNumber gives 0 where no number starts and an empty optional for
// a value out of range.
struct CharacterCase {
  const char* text;
  bool accepted;
};

class CharacterFilter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterFilter, PassesOneWholeNumberOfAcceptedCharacters) {
  EXPECT_EQ(CheckNumberText(GetParam().text), GetParam().accepted) << '"' << GetParam().text << '"';
}

// The empty text passes, so a missing value has to be caught by another check. 1e400 passes too:
// it is well formed, though no double can hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterFilter,
    ::testing::Values(
        CharacterCase{"1.5", true}, CharacterCase{"-118", true}, CharacterCase{"1E-5", true},
        CharacterCase{"12.3E+02", true}, CharacterCase{"+7", true}, CharacterCase{"1e+2", true},
        CharacterCase{"5.", true}, CharacterCase{".5", true}, CharacterCase{"-.5", true},
        CharacterCase{"0e7", true}, CharacterCase{"", true}, CharacterCase{"1e400", true},
        CharacterCase{"1,5", false}, CharacterCase{"5 ", false}, CharacterCase{"   ", false},
        CharacterCase{"1D1", false}, CharacterCase{"&H10", false}, CharacterCase{"5x", false},
        // Characters that only look like digits.
        CharacterCase{"\xEF\xBC\x91", false},  // fullwidth one
        CharacterCase{"2\xC2\xB2", false},     // superscript two
        CharacterCase{"\xD9\xA3", false}));    // Arabic-Indic three

// Texts of accepted characters that are not one number: ReadNumber would take their first
// number, or 0, in place of the text typed.
INSTANTIATE_TEST_SUITE_P(
    NotOneNumber, CharacterFilter,
    ::testing::Values(
        CharacterCase{"14-4", false}, CharacterCase{"1.2.3", false}, CharacterCase{"5E3E2", false},
        CharacterCase{"1e", false}, CharacterCase{"144e", false}, CharacterCase{"1..5", false},
        CharacterCase{"1+1", false}, CharacterCase{"1e+", false}, CharacterCase{"1e5.", false},
        CharacterCase{"1.5e-", false}, CharacterCase{"--5", false}, CharacterCase{"+-5", false},
        CharacterCase{"5-", false}, CharacterCase{"-", false}, CharacterCase{"+", false},
        CharacterCase{".", false}, CharacterCase{"-.", false}, CharacterCase{"e", false},
        CharacterCase{"e5", false}, CharacterCase{".e5", false}, CharacterCase{"1e.5", false}));

struct BlanksCase {
  const char* text;
  // False also for a text that is right as it stands, and for one that stays wrong without its
  // blanks.
  bool only_blanks;
};

class BlanksOnly : public ::testing::TestWithParam<BlanksCase> {};

// A text that is one number once its blanks are out gets the blanks' own message.
TEST_P(BlanksOnly, TellsATextWrongOnlyForItsBlanks) {
  EXPECT_EQ(OnlyBlanksWrong(GetParam().text), GetParam().only_blanks)
      << '"' << GetParam().text << '"';
}

// "1 36.8" closes up to 136.8, but "0.5 0.6" closes up to 0.50.6, which is no number. Blanks alone
// leave nothing behind and so do not count.
INSTANTIATE_TEST_SUITE_P(Cases, BlanksOnly,
                         ::testing::Values(BlanksCase{" 136.8", true}, BlanksCase{"136.8 ", true},
                                           BlanksCase{"1 36.8", true}, BlanksCase{"\t-5E3\n", true},
                                           BlanksCase{"136.8", false}, BlanksCase{"", false},
                                           BlanksCase{"   ", false}, BlanksCase{" 1,5", false},
                                           BlanksCase{" 1.2.3", false},
                                           BlanksCase{"0.5 0.6", false},
                                           BlanksCase{" &H10", false}));

struct ReadCase {
  // A std::string because some texts are built, such as 400 zeros before a digit.
  std::string text;
  double value;
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, TakesTheLongestNumberAtTheStart) {
  const std::optional<double> value = ReadNumber(GetParam().text);
  ASSERT_TRUE(value) << '"' << GetParam().text << '"';
  // Compared exactly, with no tolerance: reading must give the nearest double.
  EXPECT_EQ(*value, GetParam().value) << '"' << GetParam().text << '"';
}

// An exponent counts once digits follow it, so 12e+ is 12. Space, tab and line feed are dropped,
// but a carriage return ends the number. Four hundred zeros and a 1 after the point make 1e-401,
// which the exponent 400 brings back to 0.1, so neither part may be cut to the double range on its
// own. 2e-324 is less than half the smallest double, 4.94e-324, and rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Decimal, Reading,
    ::testing::Values(
        ReadCase{"1.5", 1.5}, ReadCase{"-118", -118}, ReadCase{"1E-5", 1e-5}, ReadCase{"5E3", 5000},
        ReadCase{"12.3E+02", 1230}, ReadCase{"+7", 7}, ReadCase{"1e+2", 100}, ReadCase{"0.1", 0.1},
        ReadCase{"42.6", 42.6},
        // Reading stops at the first character that does not continue the number.
        ReadCase{"1,5", 1}, ReadCase{"1.2.3", 1.2}, ReadCase{"1-2", 1}, ReadCase{"1e5e3", 1e5},
        ReadCase{"12e", 12}, ReadCase{"12e+", 12}, ReadCase{"12E-x", 12}, ReadCase{"6nH", 6},
        ReadCase{"5.", 5}, ReadCase{".5", 0.5}, ReadCase{"-.5", -0.5},
        // The old entry's D exponent.
        ReadCase{"1D1", 10}, ReadCase{"25d-1", 2.5},
        // Blanks are dropped wherever they stand.
        ReadCase{" 6", 6}, ReadCase{"6 ", 6}, ReadCase{"1 2", 12}, ReadCase{"1\t2\n3", 123},
        ReadCase{"- 5", -5}, ReadCase{"1\r2", 1},
        // No number at the start reads as 0.
        ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{"x1", 0}, ReadCase{"--5", 0},
        ReadCase{"+-5", 0}, ReadCase{"-", 0}, ReadCase{"+", 0}, ReadCase{".", 0}, ReadCase{"e", 0},
        ReadCase{"e5", 0}, ReadCase{"   ", 0}, ReadCase{"0e7", 0}, ReadCase{"-0", 0},
        ReadCase{"000", 0},
        // Digits far beyond a double's precision or exponent range still round correctly.
        ReadCase{"0.1000000000000000055511151231257827", 0.1},
        ReadCase{"0." + std::string(400, '0') + "1e400", 0.1},
        ReadCase{std::string(400, '0') + "7", 7}, ReadCase{"1e-400", 0}, ReadCase{"2e-324", 0},
        ReadCase{"-1e-99999999999999999999", 0}, ReadCase{"4.9e-324", 4.9406564584124654e-324},
        ReadCase{"1.7976931348623157e308", DBL_MAX}));

// Short values are read as 16-bit two's complement: &HFFFF is 65535 - 65536 = -1. Longer ones are
// 32-bit, so &HFFFFFFFF is -1 as well. In hex the digits written count, not just the value:
// &H0000FFFF has eight and stays 65535. In octal &O177777 still fits 16 bits and is -1, while
// &O200000 is 65536.
INSTANTIATE_TEST_SUITE_P(
    Radix, Reading,
    ::testing::Values(ReadCase{"&HFFFF", -1}, ReadCase{"&H7FFF", 32767}, ReadCase{"&h10", 16},
                      ReadCase{"&H8000", -32768}, ReadCase{"&H10000", 65536},
                      ReadCase{"&HFFFFFFFF", -1}, ReadCase{"&H0000FFFF", 65535},
                      ReadCase{"&H1G", 1}, ReadCase{"&O177777", -1}, ReadCase{"&o17", 15},
                      ReadCase{"&O200000", 65536}, ReadCase{"&O0000001", 1},
                      ReadCase{"&O37777777777", -1}, ReadCase{" & H 1 0", 16},
                      // '&' followed by anything else, or no digit, reads as 0.
                      ReadCase{"&", 0}, ReadCase{"&H", 0}, ReadCase{"&HG", 0}, ReadCase{"&O8", 0},
                      ReadCase{"&X1", 0}, ReadCase{"-&H5", 0}));

// 0 and -0 compare equal, so signbit is needed to see that the sign was kept.
TEST(Reading, ZeroIsZeroOfEitherSign) {
  EXPECT_TRUE(std::signbit(*ReadNumber("-0")));
  EXPECT_EQ(*ReadNumber("-0"), 0);
}

// 1.8e308 is just above DBL_MAX, about 1.7977e308. Hex and octal end at 32 bits: &O40000000000 is
// 2^32, one more than &O37777777777, which still reads as -1.
TEST(Reading, NumbersBeyondTheDoubleRangeGiveNothing) {
  for (const std::string& text :
       {std::string("1e400"), std::string("-1e400"), std::string("1.8e308"),
        std::string("1e99999999999999999999"), "1" + std::string(400, '0'),
        std::string("&H123456789"), std::string("&O40000000000"), std::string("&O123456701234")}) {
    EXPECT_FALSE(ReadNumber(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace brevanto
