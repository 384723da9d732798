// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked examples give their values to three significant digits.
#include <gtest/gtest.h>

#include <cmath>

namespace brevanto::testing {

inline ::testing::AssertionResult ShowsAs(double got, double three_digits) {
  if (three_digits == 0) {
    if (got == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not 0";
  }
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(three_digits))) - 2);
  if (std::fabs(got - three_digits) <= 0.5 * unit * (1 + 1e-9))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " does not round to " << three_digits;
}

}  // namespace brevanto::testing
