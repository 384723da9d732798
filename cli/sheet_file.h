// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --scheda: the design sheet of a run, the same page the check window saves. Fonts and charts need
// a Qt application object, so one is made here for the sheet alone, on the offscreen platform
// unless QT_QPA_PLATFORM names another: the sheet needs no display.
#include <optional>
#include <string>

#include "cli/design_run.h"

namespace brevanto::cli {

// The page as PDF bytes into page; otherwise an Italian reason (the file not named).
std::optional<std::string> MakeSheetPage(const DesignRun& run, std::string& page);

}  // namespace brevanto::cli
