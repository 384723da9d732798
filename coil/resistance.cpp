// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/resistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "coil/constants.h"

namespace brevanto::coil {

namespace {

// Below this a/δ the Kelvin functions' power series keep about 14 digits in double; above
// it the expansion in δ/a is within 5e-10, and better the larger a/δ.
constexpr double kSeriesLimit = 15;
// A bound on the loop only: the convergence test normally ends it well before.
constexpr int kMostSeriesTerms = 400;

// The Kelvin functions ber, bei and their derivatives at x from one power series:
// ber(x) + j·bei(x) = Σ j^m·q^m/(m!)², q = (x/2)², differentiated term by term.
double KelvinRatio(double x) {
  const double half_x = x / 2;
  const double q = half_x * half_x;
  double ber = 1;
  double bei = 0;
  double ber_d = 0;
  double bei_d = 0;
  double term = 1;  // q^(m−1)/((m−1)!)²
  for (int m = 1; m < kMostSeriesTerms; ++m) {
    // The derivative's term (x/2)·q^(m−1)·m/(m!)², before the series' own term moves on.
    const double derivative_term = (half_x * term) / m;
    const double mm = double(m) * double(m);
    term = (term * q) / mm;
    // The powers of j repeat every four terms: m = 1 adds to bei, 2 subtracts from ber, 3
    // subtracts from bei and 4 adds to ber.
    switch (m % 4) {
      case 0:
        ber += term;
        ber_d += derivative_term;
        break;
      case 1:
        bei += term;
        bei_d += derivative_term;
        break;
      case 2:
        ber -= term;
        ber_d -= derivative_term;
        break;
      default:
        bei -= term;
        bei_d -= derivative_term;
        break;
    }
    const double size = std::fabs(ber) + std::fabs(bei);
    // Both series must have settled, each measured against the sum of its two parts because one
    // part alone can pass through zero. The test needs ≤, not <, so that x = 0, where each term is
    // 0, stops at once.
    if (term <= 1e-18 * size && derivative_term <= 1e-18 * (std::fabs(ber_d) + std::fabs(bei_d))) {
      break;
    }
  }
  const double numerator = (ber * bei_d) - (bei * ber_d);
  const double denominator = (ber_d * ber_d) + (bei_d * bei_d);
  // So thin a wire against δ that the derivatives' squares vanish: the DC resistance.
  if (!std::isnormal(denominator)) return 1;
  // For small x, ber is near 1 and bei' near x/2, so this tends to (x/2)·(x/2)/(x²/4) = 1, in line
  // with the early return above.
  return half_x * (numerator / denominator);
}

// Rac/Rdc of a straight wire as a series in t = δ/a, which has no t² term. At a/δ = 15 the first
// three terms give 7.5 + 0.25 + 0.00625, and the rest take off only about 0.00002.
double SkinExpansion(double radius_over_depth) {
  const double t = 1 / radius_over_depth;
  const double t3 = (t * t) * t;
  const double t4 = t3 * t;
  const double t5 = t4 * t;
  double ratio = radius_over_depth / 2;
  ratio = ratio + 0.25;
  ratio = ratio + ((3 * t) / 32);
  ratio = ratio - ((63 * t3) / 1024);
  ratio = ratio - ((27 * t4) / 256);
  ratio = ratio - (0.11590576 * t5);
  return ratio;
}

// Medhurst (Wireless Engineer 24, 1947): rows l/D, columns d/p = 0, 0.1 … 1.
constexpr std::array<double, 11> kRows = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
using Row = std::array<double, 11>;
constexpr std::array<Row, 11> kTable = {{
    {1.00, 1.02, 1.07, 1.16, 1.20, 1.44, 1.74, 2.12, 2.74, 3.73, 5.31},
    {1.00, 1.02, 1.08, 1.19, 1.29, 1.48, 1.77, 2.20, 2.83, 3.84, 5.45},
    {1.00, 1.03, 1.08, 1.21, 1.33, 1.54, 1.83, 2.28, 2.97, 3.99, 5.65},
    {1.00, 1.03, 1.10, 1.22, 1.38, 1.60, 1.89, 2.38, 3.10, 4.11, 5.80},
    {1.00, 1.03, 1.10, 1.23, 1.42, 1.64, 1.92, 2.44, 3.20, 4.17, 5.80},
    {1.00, 1.03, 1.10, 1.24, 1.45, 1.67, 1.94, 2.47, 3.17, 4.10, 5.55},
    {1.00, 1.04, 1.13, 1.28, 1.50, 1.74, 1.98, 2.32, 2.74, 3.36, 4.10},
    {1.00, 1.04, 1.15, 1.32, 1.54, 1.78, 2.01, 2.27, 2.60, 3.05, 3.54},
    {1.00, 1.04, 1.16, 1.34, 1.56, 1.80, 2.03, 2.29, 2.60, 2.92, 3.31},
    {1.00, 1.04, 1.165, 1.34, 1.57, 1.81, 2.08, 2.34, 2.62, 2.90, 3.20},
    {1.00, 1.04, 1.17, 1.35, 1.58, 1.83, 2.10, 2.27, 2.65, 2.93, 3.23},
}};
// The limit for l/D without end. ProximityFactor blends it with the last row of the table once l/D
// passes 10.
constexpr Row kInfiniteRow = {1.00, 1.05, 1.19, 1.395, 1.65, 1.93, 2.22, 2.51, 2.815, 3.11, 3.41};

// A row of the table at d/p in [0, 1], linear between its columns.
double AlongRow(const Row& row, double wire_over_pitch) {
  const double position = wire_over_pitch * 10;
  // position lies in [0, 10], so its whole part is a column of the row.
  const std::size_t column = std::min(static_cast<std::size_t>(position), std::size_t{9});
  const double weight = position - static_cast<double>(column);
  return row[column] + ((row[column + 1] - row[column]) * weight);
}

// (w·L·0.001)/divisor: Rac from Q and Q from Rac are the same quotient.
std::optional<double> ReactanceOver(double f_mhz, double l_nh, double divisor) {
  if (!(divisor > 0)) return std::nullopt;
  const double reactance = InductiveReactance(AngularFactor(f_mhz), l_nh);
  const double quotient = reactance / divisor;
  // A quotient that underflows to 0 or overflows is reported as absent, so callers never get a
  // zero resistance or Q.
  if (!(std::isfinite(quotient) && quotient > 0)) return std::nullopt;
  return quotient;
}

}  // namespace

// Zero is accepted and gives 1, the resistance to direct current. The series serves a/δ below
// kSeriesLimit, and the limit itself already goes to the expansion.
std::optional<double> SkinEffectRatio(double radius_over_depth) {
  if (!(std::isfinite(radius_over_depth) && radius_over_depth >= 0)) return std::nullopt;
  if (radius_over_depth >= kSeriesLimit) return SkinExpansion(radius_over_depth);
  // The Kelvin functions take √2·a/δ as their argument, not a/δ itself.
  const double x = std::sqrt(2.0) * radius_over_depth;
  const double ratio = KelvinRatio(x);
  if (!std::isfinite(ratio)) return std::nullopt;
  return ratio;
}

// The factor by which neighbouring turns raise the resistance beyond the skin effect, linear in
// both l/D and d/p. NaN is replaced by 0 before clamping, because it would pass through the clamp
// and then be cast to a column index.
double ProximityFactor(double length_over_diameter, double wire_over_pitch) {
  const double dp = std::clamp(std::isnan(wire_over_pitch) ? 0.0 : wire_over_pitch, 0.0, 1.0);
  const double ld = std::isnan(length_over_diameter) ? 0.0 : std::max(length_over_diameter, 0.0);
  if (ld > kRows.back()) {
    // The weight is linear in D/l: 0 at l/D = 10, where it meets the table without a step, and 1
    // for an infinite ratio. At l/D = 20 and d/p = 0.5 it is 0.5, giving the mean of 1.83 and
    // 1.93, which is 1.88.
    const double w = 1 - (kRows.back() / ld);
    const double at_ten = AlongRow(kTable.back(), dp);
    const double at_infinity = AlongRow(kInfiniteRow, dp);
    return ((1 - w) * at_ten) + (w * at_infinity);
  }
  std::size_t row = 0;
  while (row + 2 < kRows.size() && ld >= kRows[row + 1]) ++row;
  // The loop stops at the last row but one, so row + 1 exists, and l/D = 10 takes the final row
  // with weight 1. l/D = 3 lies halfway between the rows for 2 and 4, so at d/p = 1 the factor is
  // (4.10 + 3.54)/2 = 3.82.
  const double span = kRows[row + 1] - kRows[row];
  const double weight = (ld - kRows[row]) / span;
  const double below = AlongRow(kTable[row], dp);
  const double above = AlongRow(kTable[row + 1], dp);
  return below + ((above - below) * weight);
}

std::optional<double> DcResistance(const Geometry& g, double turns) {
  if (CheckGeometry(g) != InputRule::kKept || !(turns >= 1)) return std::nullopt;
  const double wire_length = WireLength(g, turns) * kMetresPerMm;
  const double diameter = g.wire * kMetresPerMm;
  const double section = (kPi * (diameter * diameter)) / 4;
  // The square of a very small diameter can underflow to 0 even though CheckGeometry found the
  // wire positive.
  if (!(section > 0)) return std::nullopt;
  const double r_dc = (kCopperResistivity * wire_length) / section;
  if (!(std::isfinite(r_dc) && r_dc > 0)) return std::nullopt;
  return r_dc;
}

// Rdc multiplied by the skin ratio of a straight wire and then by the proximity factor of the
// winding. If one of the steps has no finite positive result, the resistance is absent.
std::optional<double> AcResistance(const Geometry& g, double turns, double f_mhz) {
  if (CheckGeometry(g) != InputRule::kKept || !(turns >= 1)) return std::nullopt;
  const double hertz = f_mhz * kHertzPerMegahertz;
  const double depth_den = (kPi * hertz) * kMu0;
  // Also turns away a frequency that is zero, negative or NaN, before the division and the square
  // root.
  if (!(std::isfinite(depth_den) && depth_den > 0)) return std::nullopt;
  // The skin depth δ = √(ρ/(π·f·μ0)), in metres. At 100 MHz it is about 6.6 µm, so a 1 mm wire has
  // a/δ near 76 and a skin ratio near 38.
  const double depth = std::sqrt(kCopperResistivity / depth_den);
  const double radius = (g.wire * kMetresPerMm) / 2;
  if (!(depth > 0)) return std::nullopt;
  const std::optional<double> skin = SkinEffectRatio(radius / depth);
  if (!skin) return std::nullopt;

  const std::optional<double> r_dc = DcResistance(g, turns);
  if (!r_dc) return std::nullopt;
  const double mean = MeanDiameter(g);
  // CheckGeometry has ensured d ≤ p, so d/p is at most 1 here, and a close-wound coil uses the
  // last column.
  const double proximity = ProximityFactor(WindingLength(g, turns) / mean, g.wire / g.pitch);
  const double r_ac = proximity * (*skin * *r_dc);
  if (!(std::isfinite(r_ac) && r_ac > 0)) return std::nullopt;
  return r_ac;
}

std::optional<double> ResistanceFromQuality(double f_mhz, double l_nh, double q) {
  return ReactanceOver(f_mhz, l_nh, q);
}

// The inverse of ResistanceFromQuality at the same f and L. A reactance of 62.8 ohm with Q = 200
// gives 0.314 ohm, and 62.8/0.314 gives back 200.
std::optional<double> QualityFromResistance(double f_mhz, double l_nh, double r_ac) {
  return ReactanceOver(f_mhz, l_nh, r_ac);
}

}  // namespace brevanto::coil
