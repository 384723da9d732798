// SPDX-License-Identifier: GPL-3.0-or-later
// The published models the coil figures rest on, each against its own reference.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "coil/resistance.h"
#include "coil/self_resonance.h"

namespace brevanto::coil {
namespace {

struct NagaokaCase {
  double length_over_diameter;
  double coefficient;  // eight decimals
};

// Grover's Table 36 gives the same to six decimals.
TEST(Nagaoka, MatchesTheTabulatedCoefficients) {
  const NagaokaCase cases[] = {
      {0.1, 0.20332352}, {0.2, 0.31982547}, {0.5, 0.52551002}, {1.0, 0.68842261}};
  for (const NagaokaCase& c : cases) {
    const std::optional<double> k = Nagaoka(c.length_over_diameter);
    ASSERT_TRUE(k) << c.length_over_diameter;
    EXPECT_NEAR(*k, c.coefficient, 0.5e-8) << c.length_over_diameter;
  }
}

// A sheet so short or so long that the elliptic integrals' modulus leaves (0, 1) has none.
TEST(Nagaoka, AbsentOutsideTheModulusRange) {
  for (double ratio : {0.0, -1.0, 1e-9, 1e300, std::nan("")}) {
    EXPECT_FALSE(Nagaoka(ratio)) << ratio;
  }
}

struct MeasuredCoil {
  double length_over_diameter;
  double computed_srf;  // MHz, six digits
};

// Three coils of 3.561 m of 1.83 mm wire, measured at 37.0, 57.4 and 67.8 MHz; the helix model
// gives these, 12 %, 1.7 % and 1.2 % high.
TEST(HelixSelfResonance, GivesTheComputedFiguresOfTheMeasuredCoils) {
  const MeasuredCoil coils[] = {{1.678, 41.5074}, {4.28, 58.3494}, {8.73, 68.6125}};
  for (const MeasuredCoil& c : coils) {
    const std::optional<double> srf = HelixSelfResonance(c.length_over_diameter, 3561);
    ASSERT_TRUE(srf) << c.length_over_diameter;
    EXPECT_NEAR(*srf, c.computed_srf, 0.5e-4) << c.length_over_diameter;
  }
}

// Very short helices, where I0 and I1 overflow a double, and very long ones still resonate;
// of the same wire, the longer helix resonates higher, as the measured coils do.
TEST(HelixSelfResonance, FiniteFromFlatToLongHelices) {
  std::optional<double> previous;
  for (double x : {1e-6, 1e-3, 0.003, 0.01, 0.1, 1.0, 10.0, 1e3, 1e6}) {
    const std::optional<double> srf = HelixSelfResonance(x, 1000);
    ASSERT_TRUE(srf && std::isfinite(*srf) && *srf > 0) << x;
    if (previous) {
      EXPECT_GT(*srf, *previous) << x;
    }
    previous = srf;
  }
}

struct SkinCase {
  double radius_over_depth;
  double ratio;  // Re[(κa/2)·J0(κa)/J1(κa)], κ = (1 − j)/δ, to 17 digits
};

// Exact values from the Bessel functions of complex argument at 40 digits, on both sides of
// the change from the Kelvin series to the expansion in δ/a at a/δ = 15.
TEST(SkinEffectRatio, WithinOneBillionthOfTheExactValue) {
  const SkinCase cases[] = {
      {0.1, 1.0000020833298611}, {1, 1.0204923888556225},    {5, 2.7681076007342901},
      {8, 4.2615702582588981},   {14.9, 7.7062710540920829}, {15, 7.7562295387734382},
      {20, 10.254679114660354},  {100, 50.25093743741029},   {1000, 500.25009374993837},
  };
  for (const SkinCase& c : cases) {
    const std::optional<double> r = SkinEffectRatio(c.radius_over_depth);
    ASSERT_TRUE(r) << c.radius_over_depth;
    EXPECT_NEAR(*r, c.ratio, 1e-9 * c.ratio) << c.radius_over_depth;
  }
}

TEST(SkinEffectRatio, DirectCurrentForAThinWireAndNothingForNoNumber) {
  EXPECT_EQ(SkinEffectRatio(0), 1.0);
  EXPECT_EQ(SkinEffectRatio(1e-200), 1.0);
  EXPECT_FALSE(SkinEffectRatio(-1));
  EXPECT_FALSE(SkinEffectRatio(std::nan("")));
  EXPECT_FALSE(SkinEffectRatio(INFINITY));
}

struct ProximityCase {
  const char* name;
  double length_over_diameter;
  double wire_over_pitch;
  double factor;
};

TEST(ProximityFactor, InterpolatesMedhurstsTable) {
  const ProximityCase cases[] = {
      {"table_entry", 1, 0.5, 1.67},
      {"first_row_first_column", 0, 0, 1.00},
      {"last_column_row_ten", 10, 1, 3.23},
      {"between_columns", 8, 0.25, (1.165 + 1.34) / 2},
      {"between_rows", 0.7, 0.5, (1.60 + 1.64) / 2},
      {"between_both", 3, 0.95, ((3.36 + 4.10) / 2 + (3.05 + 3.54) / 2) / 2},
      {"close_wound_clamped", 1, 1.5, 5.55},
      {"beyond_ten_blends_infinity", 20, 1, (3.23 + 3.41) / 2},
      {"very_long_nears_infinity", 1e9, 0.3, 1.395},
  };
  for (const ProximityCase& c : cases) {
    EXPECT_NEAR(ProximityFactor(c.length_over_diameter, c.wire_over_pitch), c.factor, 1e-7)
        << c.name;
  }
}

}  // namespace
}  // namespace brevanto::coil
