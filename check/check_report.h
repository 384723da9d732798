// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every figure of the design check at once, as the command line and the check window
// show it.
#include <array>
#include <optional>
#include <vector>

#include "check/coils.h"
#include "check/design.h"
#include "check/filter_report.h"
#include "check/harmonics.h"
#include "check/losses.h"
#include "check/match.h"
#include "check/stress.h"

namespace brevanto::check {

struct CheckReport {
  MatchPoint at_design;           // at the design frequency f
  std::vector<MatchPoint> sweep;  // over the band
  std::array<HarmonicPoint, 2> harmonics;
  std::optional<PartStress> stress;    // only with Po
  Coils coils;                         // L and RFC as wound, or why not
  std::optional<Losses> losses;        // only with Po
  std::optional<FilterReport> filter;  // only with the filter on
};

// The band must be valid (IsValidBand); an invalid one gives an empty sweep. A design whose
// network is not prepared (PrepareNetwork) is prepared first, on a copy.
CheckReport RunCheck(const Design& design, const Band& band);

}  // namespace brevanto::check
