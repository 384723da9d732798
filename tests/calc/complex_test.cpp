// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/complex.h"

#include <gtest/gtest.h>

#include <limits>

namespace brevanto {
namespace {

// Checks the complex helpers on small whole numbers whose results are exact doubles, so plain
// equality serves without a tolerance. The parallel impedance runs over a table of cases;
// multiplication, division and the finiteness check have tests of their own.
struct ParallelCase {
  const char* name;
  Complex z1, z2, expected;
};

class ParallelImpedanceTest : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelImpedanceTest, CombinesTwoImpedances) {
  const ParallelCase& c = GetParam();
  EXPECT_EQ(ParallelImpedance(c.z1, c.z2), c.expected);
}

// gtest builds each test's name from the name field: letters, digits and underscores only, no two
// alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelImpedanceTest,
    ::testing::Values(ParallelCase{"resistor_and_reactance", {4, 0}, {0, 4}, {2, 2}},
                      // z2 = −z1: the denominator is 0, taken as 1e-12, and both numerators are 0.
                      ParallelCase{"lossless_resonance", {3, 4}, {-3, -4}, {0, 0}},
                      ParallelCase{"two_shorts", {0, 0}, {0, 0}, {0, 0}},
                      ParallelCase{"short_across_a_resistor", {5, 0}, {0, 0}, {0, 0}},
                      ParallelCase{"short_across_a_reactance", {0, 0}, {0, 7}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComplexArithmetic, MultiplyAndDivideAreInverse) {
  EXPECT_EQ(ComplexMultiply({1, 2}, {3, 4}), (Complex{-5, 10}));
  const std::optional<Complex> q = ComplexDivide({-5, 10}, {3, 4});
  // Stops here when there is no quotient, since the next line dereferences it.
  ASSERT_TRUE(q);
  EXPECT_EQ(*q, (Complex{1, 2}));
}

TEST(ComplexArithmetic, DivisionByZeroGivesNothing) {
  EXPECT_FALSE(ComplexDivide({1, 1}, {0, 0}));
  // Squares that underflow make the divisor 0 as surely as a zero does.
  EXPECT_FALSE(ComplexDivide({1, 1}, {1e-200, 1e-200}));
}

TEST(ComplexArithmetic, AllFiniteRejectsInfinityAndNan) {
  // The ends of the finite range must pass: 5e-324 is the smallest subnormal, 1e308 close to the
  // largest double.
  EXPECT_TRUE(AllFinite({0.0, -1e308, 5e-324}));
  EXPECT_FALSE(AllFinite({1.0, std::numeric_limits<double>::infinity()}));
  EXPECT_FALSE(AllFinite({std::numeric_limits<double>::quiet_NaN()}));
}

}  // namespace
}  // namespace brevanto
