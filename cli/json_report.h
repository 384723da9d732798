// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --json output: {"messages": [...], "fields": {the 19 texts by control name},
// "check": {"sweep": [...], "harmonics": [...], "stress": {...}}}. `check` only when the
// run found C1 and C2, `stress` only when it has the part stress.
#include <string>

#include "check/coils.h"
#include "check/design.h"
#include "cli/design_run.h"
#include "coil/coil.h"
#include "formats/json_writer.h"

namespace brevanto::cli {

// One line, without the line feed.
std::string JsonReport(const DesignRun& run);

// A coil's object: its geometry, then its figures and its whole-turn alternatives as objects
// or null, or why it cannot be wound; a choke's supply figures when given.
void WoundCoilJson(formats::JsonWriter& json, std::string_view key, const check::CoilInput& input,
                   const coil::WoundCoil& wound,
                   const std::optional<check::ChokeSupply>* supply = nullptr);

}  // namespace brevanto::cli
