// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal report's section "Filtro passa-basso" and the filter's object inside "check"
// of --json: the harmonic filter after the match and the chain (docs/filter.md).
#include <string>
#include <string_view>

#include "cli/design_run.h"
#include "formats/json_writer.h"

namespace brevanto::cli {

// The line that says the check describes the chain, and the one that names the losses in
// the responses; empty with both off.
std::string ChainHeading(const DesignRun& run, std::string_view separator);

// Empty with the filter off.
std::string FilterSection(const DesignRun& run, std::string_view separator);

// The "filter" object; nothing with the filter off.
void FilterJson(formats::JsonWriter& json, const DesignRun& run);

}  // namespace brevanto::cli
