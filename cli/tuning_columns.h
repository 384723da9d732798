// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuning in the CSV batch: its input columns (the tuning's options and `taratura`) and
// its figure columns, present only in the output of a file whose header names one of them,
// so that a batch without them keeps its columns and its speed.
#include <string>
#include <vector>

#include "cli/design_run.h"
#include "cli/option_table.h"

namespace brevanto::cli {

// An option whose column belongs to the tuning.
bool IsTuningOption(const OptionRow& row);

// The figure columns, after the check's.
void AppendTuningHeader(std::vector<std::string>& header);

// How many figure columns there are.
std::size_t TuningColumnCount();

// Their cells: empty ones without a run, without the tuning or where a figure is absent.
void AppendTuningCells(const DesignRun* run, std::vector<std::string>& row);

}  // namespace brevanto::cli
