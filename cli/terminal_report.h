// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default output: a report in Italian for a terminal. The window's result texts with
// their units, then the part stress, the harmonic attenuation and the match over the band
// as an aligned table, numbers with the given decimal separator.
#include <string>
#include <string_view>

#include "cli/design_run.h"

namespace brevanto::cli {

// Empty when the run left no result to show.
std::string TerminalReport(const DesignRun& run, std::string_view separator);

}  // namespace brevanto::cli
