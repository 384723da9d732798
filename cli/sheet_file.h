// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --scheda: the design sheet of a run, the same page the check window saves, written
// whole. Fonts and charts need a Qt application object, so one is made here for the
// sheet alone, on the offscreen platform unless QT_QPA_PLATFORM names another: the sheet
// needs no display.
#include <optional>
#include <string>

#include "cli/design_run.h"

namespace brevanto::cli {

// Nothing when the file was written; otherwise an Italian reason that names the file.
std::optional<std::string> WriteSheetFile(const std::string& path, const DesignRun& run);

}  // namespace brevanto::cli
