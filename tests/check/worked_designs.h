// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two worked designs of docs/check.md, with the three-digit values the window shows,
// and a comparison with figures printed to a given number of digits.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string_view>

#include "check/design.h"

namespace brevanto::check::testing {

inline Design TypicalParallel() {
  Design d;
  d.transistor = {TransistorModel::ParallelModel, 5.5, -118, 0, 0};
  d.f = 144;
  d.ro = 50;
  d.lpar = 6;
  d.rfc = 42.6;
  d.l = 31.7;
  d.c1 = 46.4;
  d.c2 = 57.2;
  d.po = 10;
  return d;
}

inline Design TypicalSeries() {
  Design d;
  d.transistor = {TransistorModel::SeriesModel, 2.99, 0, 0, 2.74};
  d.f = 144;
  d.ro = 50;
  d.lpar = 6;
  d.rfc = 42.6;
  d.l = 22.9;
  d.c1 = 62.1;
  d.c2 = 64.6;
  d.po = 10;
  return d;
}

inline constexpr Band kWorkedBand{140, 148, 5};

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
