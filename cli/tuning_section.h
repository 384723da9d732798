// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's section "Taratura e tolleranze": the range of C1 and C2 over the grid of
// builds, or why there is none, and how many random builds reach the match.
#include <string>
#include <string_view>

#include "cli/design_run.h"

namespace brevanto::cli {

// Empty unless the run asked for the tuning and has a check.
std::string TuningSection(const DesignRun& run, std::string_view separator);

}  // namespace brevanto::cli
