// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/harmonics.h"

#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "check/impedance.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

namespace {

// 20·log10(|Vo(f)| / |Vo(n·f)|); nothing where either voltage is absent or 0.
std::optional<double> Attenuation(const std::optional<Complex>& fundamental,
                                  const std::optional<Complex>& harmonic) {
  if (!fundamental || !harmonic) return std::nullopt;
  const double a = Magnitude(*fundamental);
  const double b = Magnitude(*harmonic);
  if (!(a > 0) || !(b > 0) || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  const double db = 20 * (std::log10(a) - std::log10(b));
  if (!std::isfinite(db)) return std::nullopt;
  return db;
}

}  // namespace

std::array<HarmonicPoint, 2> Harmonics(const Design& design) {
  const std::optional<Complex> fundamental = OutputVoltageAt(design, design.f);
  std::array<HarmonicPoint, 2> result;
  for (std::size_t k = 0; k < result.size(); ++k) {
    // The second and the third harmonic.
    const int n = static_cast<int>(k) + 2;
    const double fn = n * design.f;
    result[k].n = n;
    result[k].match = MatchAt(design, fn);
    result[k].attenuation_db = Attenuation(fundamental, OutputVoltageAt(design, fn));
  }
  return result;
}

}  // namespace brevanto::check
