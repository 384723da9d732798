// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two worked designs of docs/check.md (support/typical_designs.h), their sweep as the
// document prints it, and a comparison with figures printed to a given number of digits.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string_view>

#include "check/design.h"
#include "support/typical_designs.h"

namespace brevanto::check::testing {

inline constexpr Band kWorkedBand{140, 148, 5};

// The typical use over kWorkedBand, as docs/check.md prints it.
struct WorkedSweepRow {
  const char* f;
  const char* zload_re;
  const char* zload_im;
  const char* zt_re;
  const char* zt_im;
  const char* gamma;
  const char* return_loss;
  const char* vswr;
  const char* mismatch_loss;
};

inline constexpr WorkedSweepRow kWorkedSweep[] = {
    {"140", "5.08786", "-4.87832", "4.14808", "2.36810", "0.280053", "11.06", "1.778", "0.3547"},
    {"142", "4.54819", "-3.59149", "4.11894", "2.38506", "0.146334", "16.69", "1.3428", "0.09401"},
    {"144", "4.08238", "-2.38964", "4.08981", "2.40154", "0.00171687", "55.31", "1.0034",
     "1.28e-05"},
    {"146", "3.67768", "-1.26312", "4.06069", "2.41756", "0.155459", "16.17", "1.3682", "0.1062"},
    {"148", "3.32398", "-0.20353", "4.03159", "2.43311", "0.30434", "10.33", "1.875", "0.4221"},
};

// True when `got` rounds to `shown`, a figure printed with as many significant digits as
// it has ("5.08786", "1.28e-05", "0.00171687").
inline ::testing::AssertionResult RoundsTo(double got, std::string_view shown) {
  double value = 0;
  if (std::from_chars(shown.data(), shown.data() + shown.size(), value).ec != std::errc()) {
    return ::testing::AssertionFailure() << "bad figure " << shown;
  }
  int exponent = 0;
  const std::size_t e = shown.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::from_chars(shown.data() + e + 1, shown.data() + shown.size(), exponent);
    shown = shown.substr(0, e);
  }
  const std::size_t point = shown.find('.');
  const int decimals = point == std::string_view::npos ? 0 : int(shown.size() - point - 1);
  const double unit = std::pow(10.0, exponent - decimals);
  if (std::fabs(got - value) <= 0.5 * unit * (1 + 1e-9)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " does not round to " << shown;
}

}  // namespace brevanto::check::testing
