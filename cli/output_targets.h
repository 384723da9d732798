// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each exported file of a run goes. "-" is standard output; so is a path that is the
// file standard output already writes (`--touchstone /dev/stdout > out.txt`), and a path
// that is standard error's file goes through standard error: renaming a new file over
// either would lose what the program writes there. Two options may not name one file, by
// any spelling of its path, and only one may go to standard output, never beside --json.
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace brevanto::cli {

enum class TargetKind { File, StandardOutput, StandardError };

struct OutputTarget {
  option::Index option;  // --spice, --touchstone or --scheda
  std::string path;      // as given
  TargetKind kind = TargetKind::File;
};

struct OutputTargets {
  std::vector<OutputTarget> targets;  // in the order --spice, --touchstone, --scheda
  std::optional<std::string> error;   // a usage error, in Italian
  // Whether a file takes standard output's place, so that the report is not printed.
  bool TakesStandardOutput() const;
};

// Looks the paths up in the file system as they stand now.
OutputTargets ResolveOutputTargets(const Plan& plan);

}  // namespace brevanto::cli
