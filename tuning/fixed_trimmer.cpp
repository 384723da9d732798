// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/fixed_trimmer.h"

#include <array>

namespace brevanto::tuning {

namespace {

constexpr std::array<double, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
// 1 pF to 82·10²¹ pF: the powers of ten up to 10²² are exact doubles.
constexpr int kDecades = 23;

}  // namespace

std::optional<FixedPlusTrimmer> FixedPlusTrimmerFor(double lo, double hi, double trimmer_min) {
  std::optional<double> best;
  double decade = 1;
  for (int d = 0; d < kDecades; ++d, decade *= 10) {
    for (double mantissa : kE12) {
      const double cf = (mantissa * decade) / 10;
      if (lo - (cf * (1 + kFixedTolerance)) < trimmer_min) {
        if (!best) return std::nullopt;
        return FixedPlusTrimmer{*best, lo - (*best * (1 + kFixedTolerance)),
                                hi - (*best * (1 - kFixedTolerance))};
      }
      best = cf;
    }
  }
  return std::nullopt;
}

}  // namespace brevanto::tuning
