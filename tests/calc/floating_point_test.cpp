// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the build flags: with a fused multiply-add, a·c − b·d keeps the exact product
// a·c and gives −2^-60 here instead of 0. A build that lost -ffp-contract=off on a
// machine with FMA would fail this test before it showed a wrong digit.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/complex.h"

namespace brevanto {
namespace {

TEST(FloatingPoint, ProductsAreRoundedBeforeTheyAreAdded) {
  const double a = 1 + std::ldexp(1.0, -30);
  const double c = 1 - std::ldexp(1.0, -30);
  const Complex product = ComplexMultiply({a, 1}, {c, 1});
  EXPECT_EQ(product.re, 0.0);
}

}  // namespace
}  // namespace brevanto
