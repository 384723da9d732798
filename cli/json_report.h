// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --json output: {"messages": [...], "fields": {the 19 texts by control name},
// "check": {"sweep": [...], "harmonics": [...], "stress": {...}}}. `check` only when the
// run found C1 and C2, `stress` only when it has the part stress.
#include <string>

#include "cli/design_run.h"

namespace brevanto::cli {

// One line, without the line feed.
std::string JsonReport(const DesignRun& run);

}  // namespace brevanto::cli
