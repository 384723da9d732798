// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/harmonics.h"

#include <cstddef>

#include "calc/floating_point_guard.h"
#include "check/impedance.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

// The voltage at f is found once, as the reference for both harmonics. Each voltage is for a
// source current of 1 A, so the ratio shows what the network does and not how strong the harmonic
// currents are.
std::array<HarmonicPoint, 2> Harmonics(const Design& design) {
  const std::optional<Complex> fundamental = OutputVoltageAt(design, design.f);
  std::array<HarmonicPoint, 2> result;
  for (std::size_t k = 0; k < result.size(); ++k) {
    // The second and the third harmonic.
    const int n = static_cast<int>(k) + 2;
    const double fn = n * design.f;
    result[k].n = n;
    result[k].match = MatchAt(design, fn);
    // The attenuation, 20·log10(|Vo(f)| / |Vo(n·f)|).
    result[k].attenuation_db = RatioDb(fundamental, OutputVoltageAt(design, fn));
  }
  return result;
}

}  // namespace brevanto::check
