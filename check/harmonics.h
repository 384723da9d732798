// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much weaker the 2nd and 3rd harmonics of the collector current reach Ro than the
// fundamental, for the same current amplitude: 20·log10(|Vo(f)| / |Vo(n·f)|) dB.
#include <array>
#include <optional>

#include "check/design.h"
#include "check/match.h"

namespace brevanto::check {

struct HarmonicPoint {
  int n = 0;         // 2 or 3
  MatchPoint match;  // the match figures at n·f
  std::optional<double> attenuation_db;
};

std::array<HarmonicPoint, 2> Harmonics(const Design& design);

}  // namespace brevanto::check
