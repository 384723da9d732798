// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuning in --json, inside "check": "tuning": {"c1": R, "c2": R, "grid_builds",
// "failed_builds", "line", "builds": {...}}, R the trimmer's range or null. A grid too large
// never gets here: it is a usage error.
#include "cli/design_run.h"
#include "formats/json_writer.h"

namespace brevanto::cli {

// Nothing unless the run has the tuning's figures.
void TuningJson(formats::JsonWriter& json, const DesignRun& run);

}  // namespace brevanto::cli
