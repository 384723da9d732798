// SPDX-License-Identifier: GPL-3.0-or-later
// The bracketed root search under the coils' figures: it closes on the root of smooth and of
// awkward functions, never looks outside its bracket, and always stops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "coil/root_search.h"

namespace brevanto::coil {
namespace {

struct RootCase {
  const char* name;
  std::function<double(double)> f;
  double lo, hi;
  double root;
};

// Interpolation alone stalls on a jump, creeps along a flat stretch and overshoots a steep
// exponential; each still ends within the tolerance of its root.
TEST(FindRoot, ClosesOnTheRootInsideTheBracket) {
  const RootCase cases[] = {
      {"smooth_rising", [](double x) { return (x * x) - 2; }, 1, 2, std::sqrt(2.0)},
      {"smooth_falling", [](double x) { return 1 / x - 0.4; }, 0.5, 10, 2.5},
      {"jump", [](double x) { return x < 0.7 ? -1.0 : 1.0; }, 0, 1, 0.7},
      {"flat_near_root", [](double x) { return std::pow(x - 0.3, 9); }, 0, 1, 0.3},
      {"steep", [](double x) { return std::exp(60 * x) - std::exp(30.0); }, 0, 1, 0.5},
      {"root_near_zero_end", [](double x) { return x - 1e-300; }, 0, 1, 1e-300},
  };
  for (const RootCase& c : cases) {
    int evaluations = 0;
    bool inside = true;
    const auto f = [&](double x) -> std::optional<double> {
      ++evaluations;
      inside = inside && x > c.lo && x < c.hi;
      return c.f(x);
    };
    const std::optional<double> x = FindRoot(f, {c.lo, c.f(c.lo), c.hi, c.f(c.hi)}, 1e-13);
    ASSERT_TRUE(x) << c.name;
    EXPECT_NEAR(*x, c.root, 1e-13 * c.root) << c.name;
    EXPECT_TRUE(inside) << c.name;
    EXPECT_LE(evaluations, kMostRootSteps) << c.name;
  }
}

// A tolerance that shrinks with the root itself is never met at a jump at zero: the search
// stops after its last step, inside the bracket.
TEST(FindRoot, StopsAfterItsLastStep) {
  int evaluations = 0;
  const auto jump = [&](double x) -> std::optional<double> {
    ++evaluations;
    return x < 0 ? -1.0 : 1.0;
  };
  const std::optional<double> x = FindRoot(jump, {-1, -1, 2, 1}, 1e-13);
  ASSERT_TRUE(x);
  EXPECT_GT(*x, -1);
  EXPECT_LT(*x, 2);
  EXPECT_LT(std::fabs(*x), 1e-50);
  EXPECT_EQ(evaluations, kMostRootSteps);
}

TEST(FindRoot, EndsWithoutARootWhereThereIsNone) {
  const auto line = [](double x) -> std::optional<double> { return x - 0.5; };
  // Both ends on one side.
  EXPECT_FALSE(FindRoot(line, {1, 0.5, 2, 1.5}, 1e-13));
  // A value the function does not have, inside the bracket, ends the search.
  const auto gap = [](double x) -> std::optional<double> {
    if (x > 0.25 && x < 0.75) return std::nullopt;
    return x - 0.5;
  };
  EXPECT_FALSE(FindRoot(gap, {0, -0.5, 1, 0.5}, 1e-13));
  const auto not_a_number = [](double) -> std::optional<double> { return std::nan(""); };
  EXPECT_FALSE(FindRoot(not_a_number, {0, -0.5, 1, 0.5}, 1e-13));
  // An end that is the root is the result, with no evaluation.
  EXPECT_EQ(FindRoot(gap, {0.5, 0, 1, 0.5}, 1e-13), 0.5);
  EXPECT_EQ(FindRoot(gap, {0, -0.5, 0.5, 0}, 1e-13), 0.5);
}

struct SlopeCase {
  const char* name;
  std::function<double(double)> f;
  std::function<double(double)> slope;
  double lo, hi;
  double root;
};

// Newton's steps with the slope: a wrong or zero slope, a jump, a flat stretch and a steep
// rise each fall back to halving, and the search ends inside its bracket.
TEST(FindRootWithSlope, ClosesOnTheRootInsideTheBracket) {
  const SlopeCase cases[] = {
      {"smooth_rising", [](double x) { return (x * x) - 2; }, [](double x) { return 2 * x; }, 1, 2,
       std::sqrt(2.0)},
      {"falling", [](double x) { return 1 / x - 0.4; }, [](double x) { return -1 / (x * x); }, 0.5,
       10, 2.5},
      {"jump_no_slope", [](double x) { return x < 0.7 ? -1.0 : 1.0; }, [](double) { return 0.0; },
       0, 1, 0.7},
      {"wrong_slope", [](double x) { return x - 0.3; }, [](double) { return -1.0; }, 0, 1, 0.3},
      {"flat_near_root", [](double x) { return std::pow(x - 0.3, 9); },
       [](double x) { return 9 * std::pow(x - 0.3, 8); }, 0, 1, 0.3},
      {"steep", [](double x) { return std::exp(60 * x) - std::exp(30.0); },
       [](double x) { return 60 * std::exp(60 * x); }, 0, 1, 0.5},
  };
  for (const SlopeCase& c : cases) {
    int evaluations = 0;
    bool inside = true;
    const auto f = [&](double x) -> std::optional<ValueAndSlope> {
      ++evaluations;
      inside = inside && x > c.lo && x < c.hi;
      return ValueAndSlope{c.f(x), c.slope(x)};
    };
    const std::optional<double> x = FindRootWithSlope(f, {c.lo, c.f(c.lo), c.hi, c.f(c.hi)}, 1e-13);
    ASSERT_TRUE(x) << c.name;
    EXPECT_NEAR(*x, c.root, 1e-12 * c.root) << c.name;
    EXPECT_TRUE(inside) << c.name;
    EXPECT_LE(evaluations, kMostRootSteps) << c.name;
  }
  // No root between ends of one sign, and a value the function does not have ends it.
  const auto line = [](double x) -> std::optional<ValueAndSlope> {
    return ValueAndSlope{x - 0.5, 1};
  };
  EXPECT_FALSE(FindRootWithSlope(line, {1, 0.5, 2, 1.5}, 1e-13));
  const auto none = [](double) -> std::optional<ValueAndSlope> { return std::nullopt; };
  EXPECT_FALSE(FindRootWithSlope(none, {0, -0.5, 1, 0.5}, 1e-13));
}

}  // namespace
}  // namespace brevanto::coil
