// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/spurious_limit.h"

#include <algorithm>
#include <cmath>

#include "calc/floating_point_guard.h"

namespace brevanto::check {

// Chooses the limit by rule and turns it into a level in dBm. A typed limit returns before Po is
// checked, so it needs no power.
std::optional<double> SpuriousLimitDbc(const SpuriousLimit& limit, double f_mhz,
                                       std::optional<double> po) {
  if (limit.rule == SpuriousRule::kTyped) return limit.dbc;
  if (!po || !(*po > 0) || !std::isfinite(*po)) return std::nullopt;
  const double p = *po;
  if (limit.rule == SpuriousRule::kItu) {
    const double by_power = 43 + 10 * std::log10(p);
    // At 100 W by_power is 63, giving 63 dB above 30 MHz and 50 at or below.
    return std::min(by_power, f_mhz > 30 ? 70.0 : 50.0);
  }
  if (f_mhz < 30) return 43.0;
  if (f_mhz > 225) return std::nullopt;
  if (p > 25) return 60.0;
  const double s = std::max(1e-5, std::min(2.5e-5, p * 1e-4));
  return 10 * std::log10(p / s);
}

std::optional<double> SpuriousLimitDbm(double limit_dbc, std::optional<double> po) {
  if (!po || !(*po > 0) || !std::isfinite(*po)) return std::nullopt;
  // Po in mW: 100 W is 50 dBm, so a 60 dB limit gives -10 dBm.
  return 10 * std::log10(*po * 1000) - limit_dbc;
}

}  // namespace brevanto::check
