// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of brevanto-cli, read into what to do:
//   brevanto-cli [--serie] [--f TEXT] ... [--po TEXT] [--banda DA:A:PUNTI]
//                [--json] [--spice FILE] [--touchstone FILE] [--scheda FILE]
//   brevanto-cli --csv FILE [--banda DA:A:PUNTI]
// The options are the rows of cli/option_table.h, spelled with two dashes; a box option
// takes its text as typed, an empty one or one that starts with '-' too.
#include <optional>
#include <string>

#include <QStringList>

#include "check/design.h"
#include "cli/design_input.h"

namespace brevanto::cli {

struct Plan {
  DesignInput input;
  std::optional<check::Band> band;  // --banda; else the default band around f
  bool json = false;
  std::optional<std::string> spice_path;
  std::optional<std::string> touchstone_path;
  std::optional<std::string> sheet_path;  // the design sheet, a PDF
  std::optional<std::string> csv_path;    // a batch; "-" is standard input
};

enum class Action { Design, Batch, Help, Version, UsageError };

struct CommandLine {
  Action action = Action::UsageError;
  Plan plan;
  std::string error;  // for UsageError: why, in Italian, one line
};

// arguments[0] is the program.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace brevanto::cli
